/*
 * Lists cells whose values the tables fix for themselves, with a lookup by code. The comparison
 * with glibc asks IsPinned about a cell and skips it when listed, so a cell that differs from
 * glibc on purpose must have a row here or that test fails.
 */
#pragma once
// The rows the tables pin whatever the published mappings say (code -> unit).

#include <cstdint>
#include <vector>

namespace codec_fixture {

struct PinnedRow {
    std::uint32_t code;  // lead << 8 | trail (JIS: row << 8 | cell)
    char16_t unit;
};

inline const std::vector<PinnedRow> kBig5PinnedRows = {
    {0xA140, 0x3000}, {0xA145, 0x2027}, {0xA14E, 0xFE51}, {0xA440, 0x4E00},
    {0xA441, 0x4E59}, {0xA2CC, 0xFFFF}, {0xA3E1, 0xFFFF}, {0xC6A1, 0x30FE},
    {0xF9D6, 0x7881}, {0xF9FE, 0xFFED}, {0x8940, 0xF3A0}, {0x8943, 0x650A},
    {0xFA40, 0xE000}, {0xFEFE, 0x79D4},
};
inline const std::vector<PinnedRow> kGbPinnedRows = {
    {0xA1A1, 0x3000}, {0xA1A4, 0x30FB}, {0xA1AA, 0x2015}, {0xA2A1, 0xFFFF},
    {0xA2B1, 0x2488}, {0xB0A1, 0x554A}, {0xD7FA, 0xFFFF}, {0xF7FE, 0x9F44},
};
inline const std::vector<PinnedRow> kJisPinnedRows = {
    {0x2121, 0x3000}, {0x2140, 0x005C}, {0x2141, 0x301C}, {0x2142, 0x2016},
    {0x215D, 0x2212}, {0x224C, 0x00AC}, {0x2D21, 0xFFFF}, {0x3021, 0x4E9C},
    {0x7426, 0x7199},
};

// Scans the whole list, so rows need no order: 0x8940 stands after 0xF9FE.
inline bool IsPinned(const std::vector<PinnedRow>& rows, std::uint32_t code) {
    for (const PinnedRow& row : rows) {
        if (row.code == code) return true;
    }
    return false;
}

}  // namespace codec_fixture
