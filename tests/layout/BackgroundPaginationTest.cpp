#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "layout/BackgroundPagination.h"
#include "layout/Paginate.h"
#include "support/LayoutFixture.h"
#include "support/RealBooks.h"

namespace {

using namespace testing_support;
using Offsets = std::vector<std::uint32_t>;

std::vector<std::uint32_t> StartsOf(const layout::PageTable& table) {
    std::vector<std::uint32_t> starts;
    for (const layout::PageEntry& row : table.rows()) starts.push_back(row.start);
    return starts;
}

// The rows and the record of joined line ends.
bool SameRows(const layout::PageTable& a, const layout::PageTable& b) {
    if (a.rows().size() != b.rows().size() || !(a.joined() == b.joined())) return false;
    for (std::size_t i = 0; i < a.rows().size(); ++i) {
        const layout::PageEntry& x = a.rows()[i];
        const layout::PageEntry& y = b.rows()[i];
        if (x.start != y.start || x.linkState != y.linkState || x.textColor != y.textColor) return false;
    }
    return true;
}

// Waits for a pass started by the test, as the window waits for its queued call.
bool WaitReady(const layout::BackgroundPagination& pass) {
    for (int i = 0; i < 20000 && !pass.Ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pass.Ready();
}

struct Setting {
    const char* name;
    std::uint32_t display;
    std::uint32_t smartCR;
};
constexpr Setting kSettings[] = {
    {"portrait", 0, 0}, {"portrait, smart line feed", 0, 1},
    {"vertical", 1, 0}, {"vertical, smart line feed", 1, 1},
    {"landscape", 2, 0}, {"landscape, smart line feed", 2, 1},
};
constexpr const char* kBooks[] = {"ch02.zh-cn.html", "ch01.zh-tw.html", "ch02.ja.html"};
constexpr platform::Rect kPage{0, 0, 420, 300};

class BackgroundPagination : public ::testing::Test, public LayoutFixture {
protected:
    void SetUp() override { layout.SetPictures(nullptr); }

    // The geometry and rules of `setting` over kPage.
    void Arrange(const Setting& setting) {
        settings.Display = setting.display;
        settings.SmartCR = setting.smartCR;
        layout.BuildFonts(metrics);
        layout.ComputeGeometry(kPage);
    }
    // What the synchronous pass gives over `book`, which it leaves as it is.
    layout::PageTable Synchronous(const std::u16string& book) {
        layout::PageTable table;
        layout::Paginate(table, book, layout.geometry(), layout.Rules(), settings.SmartCR != 0);
        return table;
    }
    // Runs `check` over each real book in each setting, with the synchronous pass's table.
    template <class Check>
    void ForEachBookAndSetting(Check check) {
        for (const char* name : kBooks) {
            const std::u16string book = LoadRealBook(name);
            if (book.empty()) GTEST_SKIP() << "debian-reference is not installed";
            for (const Setting& setting : kSettings) {
                SCOPED_TRACE(std::string(name) + ", " + setting.name);
                Arrange(setting);
                const layout::PageTable table = Synchronous(book);
                ASSERT_GT(table.pageCount(), 20);
                // The blank lines of the start at least, and smart line feed's joins.
                EXPECT_EQ(table.joined().offsets().empty(), book[0] != u'\r' && setting.smartCR == 0);
                check(book, table);
            }
        }
    }
};

// The table a pass on its own thread hands back, with the line ends it joined, is the
// synchronous pass's, for every orientation and smart line feed on and off; the text is
// the same after as before.
TEST_F(BackgroundPagination, EqualsTheSynchronousPass) {
    ForEachBookAndSetting([&](const std::u16string& book, const layout::PageTable& table) {
        const std::u16string counted = book;
        layout::BackgroundPagination background;
        ASSERT_TRUE(background.Start(counted, layout.geometry(), layout.Rules(),
                                     settings.SmartCR != 0, nullptr));
        ASSERT_TRUE(WaitReady(background));
        auto result = background.Take();
        ASSERT_TRUE(result);
        EXPECT_TRUE(SameRows(*result, table));
        EXPECT_TRUE(counted == book);
        EXPECT_FALSE(background.Pending());
    });
}

// The pages laid out ahead from a page start of the whole table are that table's pages,
// and they join the line ends the whole pass joins there.
TEST_F(BackgroundPagination, PagesAheadAreTheTablesPages) {
    ForEachBookAndSetting([&](const std::u16string& book, const layout::PageTable& table) {
        const std::vector<std::uint32_t> starts = StartsOf(table);
        const std::int32_t pages = table.pageCount();
        for (std::int32_t first : {0, 1, pages / 3, pages / 2, pages - 3, pages - 1}) {
            SCOPED_TRACE(first);
            layout::PageTable ahead;
            layout::PaginateAhead(ahead, book, layout.geometry(), layout.Rules(), settings.SmartCR != 0,
                                  layout::PassStartAt(book, starts[static_cast<std::size_t>(first)],
                                                      layout.Rules(), settings.SmartCR != 0),
                                  8);
            const std::vector<std::uint32_t> got = StartsOf(ahead);
            const std::size_t end = std::min(starts.size(), static_cast<std::size_t>(first) + got.size());
            EXPECT_EQ(got, std::vector<std::uint32_t>(starts.begin() + first, starts.begin() + end));
            std::vector<std::uint32_t> joinedThere;
            for (std::uint32_t cr : table.joined().offsets())
                if (cr >= got.front() && cr < got.back()) joinedThere.push_back(cr);
            const std::span<const std::uint32_t> aheadJoined = ahead.joined().offsets();
            EXPECT_EQ(std::vector<std::uint32_t>(aheadJoined.begin(), aheadJoined.end()), joinedThere);
        }
    });
}

// A text long enough to be counted on a thread: the Chinese chapters, again and again.
std::u16string LongBook() {
    const std::u16string chapter = LoadRealBook("ch02.zh-cn.html");
    std::u16string book;
    while (!chapter.empty() && book.size() <= layout::PageLayout::kLayOutAtOnceUnits) book += chapter;
    return book;
}

// While the table is counted the pages from the reading place are there, laid out over the
// text the count reads, from any place of it; a relayout, a synchronous one or the close of
// the book during the count leaves no table of the pass it stopped, and the text as it was.
TEST_F(BackgroundPagination, RelayoutAndCloseDuringTheCount) {
    const std::u16string book = LongBook();
    if (book.empty()) GTEST_SKIP() << "debian-reference is not installed";
    Arrange(kSettings[3]);
    std::atomic<int> readies{0};
    auto onReady = [&readies] { ++readies; };
    const std::uint32_t place = static_cast<std::uint32_t>(book.size() / 2);

    text = book;
    EXPECT_FALSE(layout.RelayoutAt(Text(), {}, place, onReady));
    EXPECT_TRUE(layout.Counting());
    EXPECT_EQ(layout.pageCount(), layout::PageLayout::kPagesAhead);
    EXPECT_EQ(layout.pages().PageStart(0), place);
    EXPECT_TRUE(layout.PreviewHolds(place + 1000));
    EXPECT_TRUE(layout.PreviewHolds(0));
    EXPECT_TRUE(layout.PreviewHolds(static_cast<std::uint32_t>(book.size())));
    EXPECT_FALSE(layout.PreviewHolds(static_cast<std::uint32_t>(book.size()) + 1));

    // A smaller page while the first count runs: only the second count's table arrives.
    layout.ComputeGeometry({0, 0, 300, 200});
    readies = 0;
    EXPECT_FALSE(layout.RelayoutAt(Text(), {}, place, onReady));
    const layout::PageTable table = Synchronous(book);
    for (int i = 0; i < 20000 && readies == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(readies, 1);
    ASSERT_TRUE(layout.TakeCountedPages({}, place));
    EXPECT_FALSE(layout.Counting());
    EXPECT_TRUE(SameRows(layout.pages(), table));
    EXPECT_TRUE(text == book);
    EXPECT_FALSE(layout.PreviewHolds(place));
    EXPECT_EQ(layout.pages().PageStart(layout.currentPage()) <= place, true);
    EXPECT_FALSE(layout.TakeCountedPages({}, place));

    // A synchronous relayout during a count replaces it.
    EXPECT_FALSE(layout.RelayoutAt(Text(), {}, place, onReady));
    layout.Relayout(Text(), {});
    EXPECT_FALSE(layout.Counting());
    EXPECT_FALSE(layout.TakeCountedPages({}, place));
    EXPECT_TRUE(SameRows(layout.pages(), table));

    // Closing: the count is dropped, and the text was only read.
    EXPECT_FALSE(layout.RelayoutAt(Text(), {}, place, onReady));
    layout.CancelCounting();
    EXPECT_FALSE(layout.Counting());
    EXPECT_FALSE(layout.PreviewHolds(place));
    EXPECT_TRUE(text == book);
}

// The layout goes while its count runs: the thread is stopped, nothing is left behind.
TEST_F(BackgroundPagination, DestroyedWhileCounting) {
    const std::u16string book = LongBook();
    if (book.empty()) GTEST_SKIP() << "debian-reference is not installed";
    Arrange(kSettings[1]);
    text = book;
    auto other = std::make_unique<layout::PageLayout>(settings);
    other->BuildFonts(metrics);
    other->ComputeGeometry(kPage);
    EXPECT_FALSE(other->RelayoutAt(Text(), {}, 0, [] {}));
    other.reset();
    const std::u16string counted = book;  // outlives the pass, which is stopped as it goes
    layout::BackgroundPagination pass;
    EXPECT_TRUE(pass.Start(counted, layout.geometry(), layout.Rules(), true, nullptr));
}

}  // namespace
