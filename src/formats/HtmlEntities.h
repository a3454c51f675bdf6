#pragma once
// The characters HTML's named and numeric character references stand for, shared by every
// reader of markup.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// One named reference: its name without '&' and ';', and the one or two code points it
// stands for (`second` is 0 for one).
struct NamedCharacter {
    const char* name;
    char32_t first;
    char32_t second;
};

inline constexpr std::size_t kNamedCharacterCount = 2125;
// Sorted by the bytes of the name.
extern const NamedCharacter kNamedCharacters[kNamedCharacterCount];

// The text a reference's name stands for (without '&' and ';'): a named one, matched with
// its case, or "#" with decimal digits or "#x" with hexadecimal ones. Nothing for an
// unknown name, and for 0, a surrogate or a value past U+10FFFF.
std::optional<std::u32string> CharacterReference(std::string_view name);
// The same text as UTF-8.
std::optional<std::string> CharacterReferenceUtf8(std::string_view name);

}  // namespace formats
