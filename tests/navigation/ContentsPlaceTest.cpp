/*
 * Checks which contents entry a reading place falls in: the last one that starts at or before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "navigation/ContentsPlace.h"

namespace {

TEST(ContentsPlace, TheEntryTheReaderIsIn) {
    const std::vector<formats::ContentsEntry> entries = {
        {1, u"Cover", 0, 0}, {1, u"One", 1, 0}, {2, u"One, a part", 1, 500}, {1, u"Two", 2, 0}};
    // Offset 500 belongs to the part starting there, 499 still to entry 1.
    const struct {
        std::uint32_t chapter, offset;
        std::optional<std::size_t> entry;
    } cases[] = {
        {0, 0, 0}, {0, 900, 0}, {1, 0, 1}, {1, 499, 1}, {1, 500, 2}, {1, 9000, 2}, {2, 3, 3}, {7, 0, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(navigation::CurrentContentsEntry(entries, c.chapter, c.offset), c.entry)
            << c.chapter << ":" << c.offset;
    EXPECT_EQ(navigation::CurrentContentsEntry({}, 0, 0), std::nullopt);
    // Without the cover, nothing starts at or before chapter 0.
    EXPECT_EQ(navigation::CurrentContentsEntry(std::span(entries).subspan(1), 0, 0), std::nullopt);
}

}  // namespace
