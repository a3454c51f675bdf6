#pragma once
// How the member list shows a member: its size and ratio texts and the widths of the
// three columns.

#include <array>
#include <cstdint>
#include <string>

namespace archive {

// The uncompressed size in thousands of bytes, rounded half up: 1499 bytes "1KB", 1500 "2KB".
std::string ZipSizeText(std::uint64_t uncompressedSize);

// compressed × 100 ÷ uncompressed, truncated, with a '%': 45 of 100 bytes "45%". The
// product is taken in 64 bits, so a member over 42 MB does not wrap to a wrong ratio.
// `uncompressedSize` is not 0 (such members are not listed); 0 gives "0%".
std::string ZipRatioText(std::uint64_t compressedSize, std::uint64_t uncompressedSize);

// Name, size and ratio column widths for a list `clientWidth` pixels wide: W ÷ 14 × 8 − 5,
// W ÷ 14 × 4 and W ÷ 14 × 2 + 5 in double precision, truncated (so they add up to W less
// at most two pixels), and never below 0.
std::array<int, 3> ZipColumnWidths(int clientWidth);

}  // namespace archive
