#include "platform/FixedFontMetrics.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace platform {
namespace {

// A character East Asian Width calls wide or full is as wide as an ideograph; any other is
// narrow, as a proportional font sets Latin, Greek, Cyrillic, Arabic and Hebrew letters.
bool IsWide(char32_t c) {
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

// The direction of the first strong letter of `text`, or `otherwise` when it has none.
bool StartsFromTheRight(std::u16string_view text, bool otherwise) {
    for (std::size_t at = 0; at < text.size();) {
        UChar32 c;
        U16_NEXT(text.data(), at, text.size(), c);
        const UCharDirection direction = u_charDirection(c);
        if (direction == U_LEFT_TO_RIGHT) return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
    }
    return otherwise;
}

// Where the grapheme clusters of `text` end, by ICU's rules; one cluster a unit when ICU
// cannot say.
std::vector<std::uint32_t> ClusterEnds(std::u16string_view text) {
    std::vector<std::uint32_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* clusters =
        ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(text.data()),
                  static_cast<std::int32_t>(text.size()), &status);
    if (U_SUCCESS(status)) {
        for (std::int32_t end = ubrk_next(clusters); end != UBRK_DONE; end = ubrk_next(clusters))
            ends.push_back(static_cast<std::uint32_t>(end));
    }
    ubrk_close(clusters);
    if (ends.empty() || ends.back() != text.size()) {
        ends.clear();
        for (std::uint32_t end = 1; end <= text.size(); ++end) ends.push_back(end);
    }
    return ends;
}

}  // namespace

// A supplementary character is measured by its first unit, as wide as an ideograph (nearly
// all of them are), its second taking nothing.
std::int32_t FixedFontMetrics::WidthOf(char16_t unit) const {
    if (auto own = widths_.find(unit); own != widths_.end()) return own->second;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return 0;
    if (unit >= 0xD800 && unit <= 0xDBFF) return wide_.width;
    return unit > 0xA0 && IsWide(unit) ? wide_.width : narrow_;
}

Size FixedFontMetrics::TextExtent(const FontChoice& font, std::u16string_view text) {
    std::lock_guard lock(mutex_);
    fontsAsked.push_back(font);
    textsAsked.emplace_back(text);
    std::int32_t width = 0;
    for (char16_t unit : text) width += WidthOf(unit);
    return {width, wide_.height};
}

std::vector<ClusterEdges> FixedFontMetrics::Clusters(const FontChoice&, std::u16string_view text,
                                                     bool rightToLeft) {
    std::lock_guard lock(mutex_);
    std::int32_t total = 0;
    for (char16_t unit : text) total += WidthOf(unit);
    const bool fromTheRight = StartsFromTheRight(text, rightToLeft);
    std::vector<ClusterEdges> clusters;
    std::uint32_t start = 0;
    std::int32_t along = 0;
    for (const std::uint32_t end : ClusterEnds(text)) {
        const std::int32_t before = along;
        for (; start < end; ++start) along += WidthOf(text[start]);
        clusters.push_back(fromTheRight ? ClusterEdges{end, total - before, total - along}
                                        : ClusterEdges{end, before, along});
    }
    return clusters;
}

}  // namespace platform
