#pragma once
// The text of a pen selection as Copy, Look up and Find take it.

#include <cstdint>
#include <span>
#include <string>

namespace view {

// The units [selStart, selEnd) of `text` with the inline codes dropped; a line end smart
// line feed joined on the page is the line end the book has. It ends early at a zero unit.
// Offsets past the end of `text` count as its end.
std::u16string SelectedText(std::span<const char16_t> text, std::uint32_t selStart,
                            std::uint32_t selEnd);

}  // namespace view
