// The conversion tables: the rows they pin whatever the published mappings say, how they
// agree with each other, and the four-byte GB 18030 arithmetic.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "codec/PinnedRows.h"
#include "codec/Tables.h"

namespace {

using codec_fixture::PinnedRow;

TEST(CodecTables, PinnedRowsHold) {
    struct Table {
        const char* name;
        const std::vector<PinnedRow>& rows;
        char16_t (*unit)(std::uint32_t, std::uint32_t);
    };
    const Table tables[] = {
        {"Big5Table", codec_fixture::kBig5PinnedRows, codec::Big5TableUnit},
        {"GbTable", codec_fixture::kGbPinnedRows, codec::GbTableUnit},
        {"JisTable", codec_fixture::kJisPinnedRows,
         [](std::uint32_t row, std::uint32_t cell) {
             return codec::JisTableUnit(static_cast<std::int32_t>(row),
                                        static_cast<std::int32_t>(cell));
         }},
    };
    for (const Table& table : tables) {
        for (const PinnedRow& row : table.rows) {
            EXPECT_EQ(table.unit(row.code >> 8, row.code & 0xFF), row.unit)
                << table.name << " 0x" << std::hex << row.code;
        }
    }
}

// The last row of each table sits where its index rule puts it; one cell further is off.
TEST(CodecTables, IndexRulesEndAtTheTableEnds) {
    EXPECT_EQ(codec::Big5TableUnit(0xFE, 0xFE), codec::Big5Table.back());
    EXPECT_EQ(codec::Big5TableUnit(0xFF, 0x40), codec::kUnmapped);
    EXPECT_EQ(codec::GbTableUnit(0xF7, 0xFE), codec::GbTable.back());
    EXPECT_EQ(codec::GbTableUnit(0xF7, 0xFF), codec::kUnmapped);
    EXPECT_EQ(codec::GbTableUnit(0xF8, 0xA1), codec::kUnmapped);
    EXPECT_EQ(codec::JisTableUnit(0x74, 0x26), codec::JisTable.back());
    EXPECT_EQ(codec::JisTableUnit(0x74, 0x27), codec::kUnmapped);
    EXPECT_EQ(codec::GbkTableUnit(0xFE, 0xFE), codec::GbkTable.back());
}

TEST(CodecTables, GbkAgreesWithGbWhereGbMaps) {
    int mapped = 0;
    for (std::uint32_t lead = 0xA1; lead <= 0xF7; ++lead) {
        for (std::uint32_t trail = 0xA1; trail <= 0xFE; ++trail) {
            const char16_t gb = codec::GbTableUnit(lead, trail);
            if (gb == codec::kUnmapped) continue;
            ++mapped;
            EXPECT_EQ(codec::GbkTableUnit(lead, trail), gb) << std::hex << lead << trail;
        }
    }
    EXPECT_EQ(mapped, 7445);
}

TEST(CodecTables, Gb18030FourByteNumbers) {
    struct Case {
        std::uint32_t linear;
        char32_t codePoint;
    };
    const std::vector<Case> cases = {
        {0, 0x0080},          // 0x81308130
        {39419, 0xFFFF},      // 0x8431A439, the last of the BMP
        {39420, 0xFFFF},      // past the BMP numbers, before the planes: nothing
        {188999, 0xFFFF},
        {189000, 0x10000},    // 0x90308130
        {189000 + 0xFFFFF, 0x10FFFF},
        {189000 + 0x100000, 0xFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codec::Gb18030CodePoint(c.linear), c.codePoint) << c.linear;
    }
}

}  // namespace
