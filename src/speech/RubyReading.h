#pragma once
// The readings a text gives its words: where a span of ideographs is followed by its
// reading, the reading is what is spoken. Two written forms are read: the converter's
// "base（reading）" (ruby shown after its base) and Aozora Bunko's "｜base《reading》" and
// "base《reading》". A parenthesis holding anything but kana is an aside, not a reading.

#include <cstdint>
#include <optional>
#include <string_view>

namespace speech {

struct RubySpan {
    std::uint32_t end = 0;           // past the closing bracket
    std::uint32_t readingStart = 0;  // the reading is [readingStart, readingEnd)
    std::uint32_t readingEnd = 0;
};

// The ruby that starts at `at` of `text`: `at` is the Aozora base mark or the first
// ideograph of a base. None when no reading follows the base there.
std::optional<RubySpan> RubyAt(std::u16string_view text, std::uint32_t at);

// Whether `c` may be the base of a reading: an ideograph, or 々 〆 ヵ ヶ.
bool IsRubyBase(char32_t c);

}  // namespace speech
