// The highlight insertion rule and what the painter gets from the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotations/HilightList.h"

namespace {

using annotations::HilightList;

struct Range {
    std::uint32_t chapter, start, end;
    bool operator==(const Range&) const = default;
};

std::vector<Range> Ranges(const HilightList& list) {
    std::vector<Range> ranges;
    for (const auto& r : list.records) ranges.push_back({r.chapter(), r.start(), r.end()});
    return ranges;
}

// Turns a list into text such as 0:100-150, so that a failed comparison prints readable ranges.
std::string Show(const std::vector<Range>& ranges) {
    std::string text;
    for (const Range& r : ranges)
        text += std::to_string(r.chapter) + ":" + std::to_string(r.start) + "-" + std::to_string(r.end) + " ";
    return text;
}

TEST(HilightInsert, KeepsEachChapterInOrderOfStart) {
    struct Case {
        const char* what;
        std::vector<Range> added;
        std::vector<Range> list;
    };
    // A chapter's first range goes to the front of the whole list, so chapters need not be in
    // order. In the mixed case 1:5-6 lands before 0:10-20, then 0:30-40 and 1:7-8 each follow the
    // nearest record of their own chapter. In the 16-bit case 0x10001 counts as chapter 1, so
    // 10-30 meets 10-20 at the same start and replaces it.
    const Case cases[] = {
        {"same start takes the longer end", {{0, 100, 120}, {0, 100, 150}}, {{0, 100, 150}}},
        {"same start, shorter: no change", {{0, 100, 150}, {0, 100, 110}}, {{0, 100, 150}}},
        {"inside the nearest: nothing added", {{0, 100, 150}, {0, 110, 140}}, {{0, 100, 150}}},
        {"overlapping: added after", {{0, 100, 150}, {0, 110, 160}}, {{0, 100, 150}, {0, 110, 160}}},
        {"earlier start goes before", {{0, 200, 210}, {0, 50, 60}}, {{0, 50, 60}, {0, 200, 210}}},
        {"between two", {{0, 10, 20}, {0, 90, 95}, {0, 50, 60}}, {{0, 10, 20}, {0, 50, 60}, {0, 90, 95}}},
        {"first of chapter 0 after chapter 1 goes to the front",
         {{1, 10, 20}, {1, 30, 40}, {0, 500, 510}},
         {{0, 500, 510}, {1, 10, 20}, {1, 30, 40}}},
        {"after the nearest record of its chapter, other chapters passed over",
         {{0, 10, 20}, {1, 5, 6}, {0, 30, 40}, {1, 7, 8}},
         {{1, 5, 6}, {1, 7, 8}, {0, 10, 20}, {0, 30, 40}}},
        // Only the nearest earlier record is compared: 70-80 lies inside 10-100 but is
        // added, since the nearest, 50-60, ends before it.
        {"inside an earlier, longer record that is not the nearest",
         {{0, 50, 60}, {0, 10, 100}, {0, 70, 80}},
         {{0, 10, 100}, {0, 50, 60}, {0, 70, 80}}},
        {"offsets compare unsigned", {{0, 0x80000000u, 0x80000010u}, {0, 5, 6}},
         {{0, 5, 6}, {0, 0x80000000u, 0x80000010u}}},
        {"chapters compare by 16 bits", {{0x10001, 10, 20}, {1, 10, 30}}, {{1, 10, 30}}},
        {"empty range", {{0, 7, 7}}, {{0, 7, 7}}},
    };
    for (const Case& c : cases) {
        HilightList list;
        for (const Range& r : c.added) list.Insert(u"x", r.chapter, r.start, r.end);
        EXPECT_EQ(Show(Ranges(list)), Show(c.list)) << c.what;
        // Holds even where the last Insert adds nothing, because the first one has already set the
        // flag.
        EXPECT_TRUE(list.changed) << c.what;
    }
}

TEST(HilightInsert, AddHilightNamesTheSelection) {
    HilightList list;
    const std::u16string text = u"The quick brown fox";
    // The selection is given backwards, from 10 to 4, and is put in order. Its end is exclusive:
    // characters 4 to 9 make the name, with the trailing space.
    annotations::AddHilight(list, text, 10, 4, 2);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name(), u"quick ");
    EXPECT_EQ(Show(Ranges(list)), Show({{2, 4, 10}}));
}

TEST(HilightInsert, ThePainterGetsTheRangesOfOneChapterInListOrder) {
    HilightList list;
    // The range 0:5-6 goes to the front of the list, so the two ranges of chapter 1 follow it and
    // have to be picked out by chapter, not by index.
    for (Range r : std::vector<Range>{{1, 10, 20}, {0, 5, 6}, {1, 30, 40}}) list.Insert(u"", r.chapter, r.start, r.end);
    const auto ranges = list.RangesOf(1);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].start, 10u);
    EXPECT_EQ(ranges[1].end, 40u);
}

}  // namespace
