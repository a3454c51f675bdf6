#pragma once
// The line of context that Finding Collections lists for an occurrence.

#include <cstdint>
#include <span>
#include <string>

namespace search {

// The units from `hit` on, up to and including the one that brings a width count to 30
// (2 for a unit above 0x00A0, 1 for any other) or the end of the text. Control units up
// to CR are counted but not copied, and so are codes, whose argument units are numbers
// that would show as stray characters; a line end (CR, LF, or CR LF) shows as one '↵', so
// that the words of two lines do not run together.
std::u16string ContextLine(std::span<const char16_t> text, std::uint32_t hit);

}  // namespace search
