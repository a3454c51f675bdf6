/*
 * Adds up one fixed width per UTF-16 unit, narrow up to U+00A0 and the ideograph's beyond it, with
 * the same height for any text.
 */
#include "FixedMetrics.h"

namespace tool {

platform::Size FixedMetrics::TextExtent(const platform::FontChoice&, std::u16string_view text) {
    std::int32_t width = 0;
    for (char16_t unit : text) width += unit <= 0xA0 ? narrow_ : ideograph_.width;
    return {width, ideograph_.height};
}

}  // namespace tool
