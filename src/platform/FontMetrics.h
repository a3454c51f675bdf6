#pragma once
// How the layout measures text; nothing is drawn.

#include <string_view>

#include "platform/FontChoice.h"
#include "platform/Rect.h"

namespace platform {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The advance of `text` in `font` (width) and the height of the font's character cell,
    // in logical pixels. Rotation does not change it: it is measured along and across the
    // text.
    virtual Size TextExtent(const FontChoice& font, std::u16string_view text) = 0;
    // Whether the font itself draws `c`, without a glyph of another font standing in.
    virtual bool HasGlyph(const FontChoice& font, char32_t c) = 0;
};

}  // namespace platform
