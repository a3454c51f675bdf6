#pragma once
// The name at the start of a bookmark, highlight or note record: 32 bytes of UTF-16,
// at most 15 units and a terminating 0.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace annotations {

inline constexpr std::size_t kNameFieldBytes = 32;
inline constexpr std::size_t kMaxNameUnits = 15;

// `name` cut to 15 units, never between the two halves of a surrogate pair, and at a 0
// unit if it holds one.
std::u16string CutName(std::u16string_view name);

// Writes CutName(name), its terminator and zeros after it into the 32-byte field.
void WriteNameField(std::uint8_t* field, std::u16string_view name);
// The name up to its terminator; a field without one (a damaged record) gives all 16 units.
std::u16string ReadNameField(const std::uint8_t* field);

}  // namespace annotations
