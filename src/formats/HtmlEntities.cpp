#include "formats/HtmlEntities.h"

#include <algorithm>

#include "platform/Utf.h"

namespace formats {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

int DigitValue(char digit, int base) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (base == 16 && digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (base == 16 && digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

std::optional<std::u32string> Numeric(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    char32_t value = 0;
    for (const char digit : digits) {
        const int d = DigitValue(digit, base);
        if (d < 0) return std::nullopt;
        value = value * base + static_cast<char32_t>(d);
        // Checked after each digit, so `value` is at most 0x10FFFF before the next multiplication
        // and cannot overflow 32 bits, however long the input.
        if (value > kLastCodePoint) return std::nullopt;
    }
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return std::u32string(1, value);
}

std::optional<std::u32string> Named(std::string_view name) {
    const NamedCharacter* end = kNamedCharacters + kNamedCharacterCount;
    // Depends on the table staying sorted by bytes. lower_bound gives the first entry not less
    // than the name, which may be a different one, hence the comparison that follows.
    const NamedCharacter* found = std::lower_bound(
        kNamedCharacters, end, name,
        [](const NamedCharacter& entry, std::string_view key) { return std::string_view(entry.name) < key; });
    if (found == end || std::string_view(found->name) != name) return std::nullopt;
    std::u32string text(1, found->first);
    if (found->second != 0) text.push_back(found->second);
    return text;
}

}  // namespace

std::optional<std::u32string> CharacterReference(std::string_view name) {
    if (name.starts_with("#x") || name.starts_with("#X")) return Numeric(name.substr(2), 16);
    if (name.starts_with('#')) return Numeric(name.substr(1), 10);
    return Named(name);
}

std::optional<std::string> CharacterReferenceUtf8(std::string_view name) {
    const std::optional<std::u32string> characters = CharacterReference(name);
    if (!characters) return std::nullopt;
    std::string utf8;
    for (const char32_t c : *characters) platform::AppendUtf8(utf8, c);
    return utf8;
}

}  // namespace formats
