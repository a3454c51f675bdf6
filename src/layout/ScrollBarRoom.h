#pragma once
// A shown page scroll bar takes a strip of the page of its own, so that it never covers
// text: the page is laid out in the area beside the strip.

#include "layout/PageGeometry.h"
#include "platform/Rect.h"

namespace layout {

// `client` less the strip the bar takes in `orientation`: at the right in portrait, at the
// bottom in the rotated orientations.
platform::Rect PageAreaBesideScrollBar(const platform::Rect& client, Orientation orientation);

// Where the bar stands over a page laid out in PageAreaBesideScrollBar: in that strip.
platform::Rect ScrollBarInItsStrip(const PageGeometry& geometry);

}  // namespace layout
