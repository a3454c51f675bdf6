/*
 * Checks the two conversions between a place in a chapter and a percentage of the whole book, over
 * one table of chapter weights that total 1000. Out-of-range input is clamped or gives zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "navigation/BookPercent.h"

namespace {

using navigation::BookPercent;
using navigation::PlaceAtPercent;

// A small first chapter (a cover), then three of 3, 4 and 2 tenths of the book.
const std::vector<std::uint64_t> kWeights = {100, 300, 400, 200};

TEST(BookPercent, ThePlaceInTheWholeBook) {
    const struct {
        std::uint32_t chapter;
        std::int32_t inChapter;
        std::int32_t percent;
    } cases[] = {{0, 0, 0}, {0, 100, 10}, {1, 0, 10}, {1, 50, 25}, {2, 50, 60}, {3, 100, 100},
                 {3, 250, 100}, {9, 0, 0}};
    // Chapter 2 at 50 is 100 + 300 + half of 400, which is 600 of 1000, so 60.
    for (const auto& c : cases)
        EXPECT_EQ(BookPercent(kWeights, c.chapter, c.inChapter), c.percent)
            << c.chapter << " at " << c.inChapter;
    EXPECT_EQ(BookPercent({}, 0, 50), 0);
}

TEST(BookPercent, APercentageOfTheBookAsAChapterAndAPlaceInIt) {
    const struct {
        std::int64_t percent;
        std::uint32_t chapter;
        std::int32_t inChapter;
    } cases[] = {{0, 0, 0}, {5, 0, 50}, {10, 1, 0}, {25, 1, 50}, {60, 2, 50}, {100, 3, 100},
                 {-4, 0, 0}, {140, 3, 100}};
    // At 10 percent chapter 0 ends and chapter 1 starts, and the later chapter wins; 100 has no
    // later one.
    for (const auto& c : cases) {
        const auto place = PlaceAtPercent(kWeights, c.percent);
        EXPECT_EQ(place.chapter, c.chapter) << c.percent;
        EXPECT_EQ(place.percentInChapter, c.inChapter) << c.percent;
    }
    EXPECT_EQ(PlaceAtPercent({}, 50).chapter, 0u);
}

}  // namespace
