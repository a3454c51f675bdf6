#pragma once
// The LZSS variant of packaged chapters, shared by the expander and the compressor: a
// 4096-byte window that starts as 4078 spaces, matches of 3 to 18 bytes, and a flag byte
// before every eight items whose bits, lowest first, say literal (1) or match (0). A match
// is two bytes: the low eight bits of its window position, then the high four bits of the
// position over its length less 3.

#include <cstddef>
#include <cstdint>

namespace formats::lzss {

inline constexpr std::size_t kWindow = 4096;
inline constexpr std::size_t kWindowMask = kWindow - 1;
inline constexpr std::size_t kLongest = 18;
inline constexpr std::size_t kShortest = 3;
// Where the first byte of the text goes; the window before it is filled with spaces.
inline constexpr std::size_t kFirstPosition = kWindow - kLongest;
inline constexpr std::uint8_t kFill = 0x20;
inline constexpr std::size_t kItemsPerFlag = 8;
// The most bytes one compressed byte can stand for: a flag byte and eight matches, 17
// bytes, give 144.
inline constexpr std::uint64_t kMostExpansion = 9;

}  // namespace formats::lzss
