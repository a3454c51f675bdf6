#include <gtest/gtest.h>

#include <vector>

#include "layout/PageTable.h"

namespace {

using layout::PageEntry;
using layout::PageTable;

// Pages starting at 0, 100, 200 and 300 of a 400-unit text.
PageTable FourPages() {
    PageTable table;
    table.Restart({});
    for (std::uint32_t start : {100u, 200u, 300u}) table.AddPage({0, 0, false, start, {}});
    table.Finish({0, 0, false, 400, {}});
    return table;
}

TEST(PageTable, GoToOffsetShowsThePageHoldingIt) {
    PageTable table = FourPages();
    const std::pair<std::uint32_t, std::int32_t> cases[] = {
        {0, 0}, {99, 0}, {100, 1}, {250, 2}, {399, 3}, {400, 3}, {0xFFFFFFFF, 3}};
    for (auto [offset, page] : cases) {
        table.GoToOffset(offset);
        EXPECT_EQ(table.currentPage(), page) << "offset " << offset;
    }
}

TEST(PageTable, GoToPageClamps) {
    PageTable table = FourPages();
    const std::pair<std::int32_t, std::int32_t> cases[] = {{-3, 0}, {0, 0}, {2, 2}, {3, 3}, {9, 3}};
    for (auto [asked, shown] : cases) {
        table.GoToPage(asked);
        EXPECT_EQ(table.currentPage(), shown) << "page " << asked;
    }
}

TEST(PageTable, BeforeAnyPaginationThereIsNothingToGoTo) {
    PageTable table;
    table.GoToPage(5);
    table.GoToOffset(5);
    EXPECT_EQ(table.pageCount(), 0);
    EXPECT_EQ(table.currentPage(), 0);
    EXPECT_EQ(table.Progress(), 0);
}

TEST(PageTable, Progress) {
    PageTable three;
    three.Restart({});
    three.AddPage({0, 0, false, 10, {}});
    three.AddPage({0, 0, false, 20, {}});
    three.Finish({0, 0, false, 30, {}});
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 50}, {2, 100}};
    for (auto [page, percent] : cases) {
        three.GoToPage(page);
        EXPECT_EQ(three.Progress(), percent) << "page " << page;
    }
    PageTable one;
    one.Restart({});
    one.Finish({0, 0, false, 5, {}});
    EXPECT_EQ(one.Progress(), 0);
}

TEST(PageTable, EachNoteFlagsOneLaterPage) {
    struct Case {
        std::vector<std::uint32_t> notes;
        std::vector<bool> flags;
    };
    // A note flags the first unflagged page starting at or after it: 150 takes the page at 200,
    // and three notes at 0 take pages 0, 1 and 2. No page starts after 350, so that note flags
    // none.
    const Case cases[] = {
        {{100, 150}, {false, true, true, false}},
        {{0, 0, 0}, {true, true, true, false}},
        {{350}, {false, false, false, false}},
        {{}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        PageTable table = FourPages();
        table.MarkNotes(c.notes);
        std::vector<bool> flags;
        for (std::int32_t page = 0; page < table.pageCount(); ++page)
            flags.push_back(table.Row(page).hasNote);
        EXPECT_EQ(flags, c.flags);
    }
}

}  // namespace
