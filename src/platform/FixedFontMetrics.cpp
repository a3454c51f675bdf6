#include "platform/FixedFontMetrics.h"

namespace platform {

Size FixedFontMetrics::TextExtent(const FontChoice& font, std::u16string_view text) {
    std::lock_guard lock(mutex_);
    fontsAsked.push_back(font);
    textsAsked.emplace_back(text);
    std::int32_t width = 0;
    for (char16_t unit : text) {
        auto own = widths_.find(unit);
        width += own != widths_.end() ? own->second : unit <= 0xA0 ? narrow_ : wide_.width;
    }
    return {width, wide_.height};
}

}  // namespace platform
