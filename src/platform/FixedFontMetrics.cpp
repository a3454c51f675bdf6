#include "platform/FixedFontMetrics.h"

#include <unicode/uchar.h>

namespace platform {
namespace {

// A character East Asian Width calls wide or full is as wide as an ideograph; any other is
// narrow, as a proportional font sets Latin, Greek, Cyrillic, Arabic and Hebrew letters.
bool IsWide(char32_t c) {
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

}  // namespace

Size FixedFontMetrics::TextExtent(const FontChoice& font, std::u16string_view text) {
    std::lock_guard lock(mutex_);
    fontsAsked.push_back(font);
    textsAsked.emplace_back(text);
    std::int32_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (auto own = widths_.find(unit); own != widths_.end()) {
            width += own->second;
            continue;
        }
        char32_t c = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[++i]} - 0xDC00);
        width += c > 0xA0 && IsWide(c) ? wide_.width : narrow_;
    }
    return {width, wide_.height};
}

}  // namespace platform
