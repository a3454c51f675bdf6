// The note list's rules: the content stream a new note gets, where it goes in the list, and
// which note a tap on a page's marker opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "annotations/NoteList.h"

namespace {

using annotations::NoteList;
using annotations::NoteRecord;

struct Note {
    std::uint32_t chapter;
    std::uint32_t position;
    std::int32_t stream;
};

NoteList ListOf(const std::vector<Note>& notes) {
    NoteList list;
    for (const Note& n : notes) list.records.push_back(NoteRecord::Make(u"n", n.chapter, n.position, n.stream));
    return list;
}

std::vector<std::uint32_t> Positions(const NoteList& list) {
    std::vector<std::uint32_t> positions;
    for (const NoteRecord& r : list.records) positions.push_back(r.position());
    return positions;
}

TEST(NoteListTest, ANewNoteTakesTheCountPlusTenOrTheNextFreeId) {
    const std::int32_t top = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::vector<std::int32_t> used;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{}, 10},
        {{10}, 11},
        {{11, 12}, 13},  // 10, 11, 12 with the first deleted: 12 is in use
        {{10, 14}, 12},
        {{12, 13, 10}, 14},
        {{13, 13, 14}, 15},  // a damaged list naming one stream twice
        {{top - 1, top}, 12},
        {{top}, 11},
    };
    for (const Case& c : cases) {
        NoteList list;
        for (std::int32_t id : c.used) list.records.push_back(NoteRecord::Make(u"n", 0, 0, id));
        EXPECT_EQ(list.NewStreamId(), c.expected) << c.used.size();
    }
}

TEST(NoteListTest, ANewNoteGoesBeforeEveryNoteWithItsPositionWhateverTheChapter) {
    struct Case {
        std::uint32_t position;
        std::size_t index;
    };
    for (const Case c : {Case{200, 1}, Case{50, 0}, Case{100, 0}, Case{250, 3}, Case{400, 4}}) {
        NoteList list = ListOf({{0, 100, 10}, {3, 200, 11}, {0, 200, 12}, {1, 300, 13}});
        EXPECT_EQ(list.InsertNote(NoteRecord::Make(u"new", 2, c.position, 14)), c.index);
        EXPECT_EQ(list[c.index].streamId(), 14);
        const std::vector<std::uint32_t> positions = Positions(list);
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
        EXPECT_TRUE(list.changed);
    }
}

TEST(NoteListTest, AMarkerOpensTheLastNoteOfTheChapterAtOrBeforeThePage) {
    // Two notes share stream 12 in a damaged file: the first record with it is the one shown.
    const NoteList list = ListOf({{1, 50, 12}, {0, 100, 10}, {1, 150, 11}, {0, 150, 12}, {0, 400, 13}});
    struct Case {
        std::uint32_t chapter;
        std::uint32_t pageStart;
        std::optional<std::size_t> index;
    };
    const Case cases[] = {
        {0, 99, std::nullopt}, {0, 100, 1}, {0, 149, 1}, {0, 200, 0},
        {1, 150, 2},           {1, 49, std::nullopt}, {2, 1000, std::nullopt},
        {65536, 120, 1},  // chapters compare by their 16 stored bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.NoteForPage(c.chapter, c.pageStart), c.index) << c.chapter << " " << c.pageStart;
}

TEST(NoteListTest, TheRelayoutTakesTheChaptersPositionsInListOrder) {
    const NoteList list = ListOf({{0, 100, 10}, {1, 120, 11}, {0, 100, 12}, {0, 300, 13}});
    EXPECT_EQ(list.OffsetsOf(0), (std::vector<std::uint32_t>{100, 100, 300}));
    EXPECT_EQ(list.OffsetsOf(1), (std::vector<std::uint32_t>{120}));
    EXPECT_TRUE(list.OffsetsOf(2).empty());
}

}  // namespace
