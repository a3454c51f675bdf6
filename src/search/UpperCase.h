#pragma once
// The case rule of the search: a pattern is upper-cased as a whole when a search starts,
// each code point to its simple Unicode capital (so a letter never becomes two), and the
// text is folded for ASCII letters only.

#include <string>
#include <string_view>

namespace search {

std::u16string UpperCase(std::u16string_view text);
// Whether the two texts are the same once both are upper-cased.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

// How a text unit is compared with an upper-cased pattern unit: 'a'..'z' as its capital,
// every other unit as it is.
inline constexpr char16_t FoldTextUnit(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 0x20) : unit;
}

}  // namespace search
