#pragma once
// The cascade's values as the element style the converter lays over an element's
// defaults. Only what the book's rules declare is set; inheritance is the converter's.
// A value the style cannot say is left out: inherit (the converter inherits what is
// inherited anyway), writing-mode and text-orientation (a document's, not an element's).
// bolder and lighter are taken against a normal parent (700 and 400), auto margins as none.

#include "css/Cascade.h"
#include "layout/ElementStyle.h"

namespace css {

layout::ElementStyle ElementStyleOf(const CascadedStyle& cascaded);

}  // namespace css
