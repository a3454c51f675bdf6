#pragma once
// A shown page scroll bar takes a strip of the page of its own, so that it never covers
// text: the page is laid out in the area beside the strip.

#include "layout/PageGeometry.h"
#include "platform/Rect.h"

namespace layout {

// `client` less the strip the bar takes for `orientation` and `progression`: at the right
// where the next page is below, at the bottom where it is to the left.
platform::Rect PageAreaBesideScrollBar(const platform::Rect& client, Orientation orientation,
                                       PageProgression progression);

// Where the bar stands over a page laid out in PageAreaBesideScrollBar: in that strip.
platform::Rect ScrollBarInItsStrip(const PageGeometry& geometry);

}  // namespace layout
