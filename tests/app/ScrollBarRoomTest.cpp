// The page scroll bar never covers text: shown, it takes a strip of its own beside the page.

#include <gtest/gtest.h>

#include <QScrollBar>

#include "app/PageView.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/EpubWriter.h"
#include "view/TokenBoxes.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class ScrollBarRoomTest : public AppFixture {
protected:
    // The tokens on the current page whose boxes the shown scroll bar overlaps.
    int CoveredTokens() {
        const QRect bar = window_->scrollBar()->geometry();
        view::TokenBoxes tokens(window_->pageLayout(), window_->Text());
        view::TokenBox token;
        int covered = 0;
        while (tokens.Next(token)) {
            const QRect box(token.box.left, token.box.top, token.box.Width(), token.box.Height());
            if (!token.lineStartSpace && bar.intersects(box)) ++covered;
        }
        return covered;
    }
    // What the page view holds beside the pages' area.
    QRect Strip() const {
        const platform::Rect area = window_->pageLayout().geometry().clientRect;
        const QRect view = window_->pageView()->rect();
        if (area.right < view.width()) return QRect(area.right, 0, view.width() - area.right, view.height());
        return QRect(0, area.bottom, view.width(), view.height() - area.bottom);
    }
};

TEST_F(ScrollBarRoomTest, TheShownBarTakesAStripBesideTheTextInEachOrientation) {
    // Lines long enough to reach the right edge, and columns long enough to reach the bottom.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94 words that fill a whole line of the page "
                "and then some more of them to wrap\n";
    Settings().LastFile = WriteBook("long.txt", text);
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        Settings().Display = display;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
        window_->GoToPage(5);
        const std::uint32_t start = window_->pageLayout().pages().PageStart(5);
        window_->OnCommand(kCmdScrollBar);
        Pump();
        ASSERT_TRUE(window_->scrollBar()->isVisible());
        EXPECT_EQ(CoveredTokens(), 0);
        const QRect bar = window_->scrollBar()->geometry();
        EXPECT_TRUE(window_->pageView()->rect().contains(bar.adjusted(0, 1, 0, -1)) ||
                    window_->pageView()->rect().contains(bar.adjusted(1, 0, -1, 0)))
            << "the bar is inside the page view";
        EXPECT_EQ(bar.intersected(window_->pageView()->rect()), Strip())
            << "the bar covers every row and column of its strip, which the page does not paint";
        const layout::PageLayout& layout = window_->pageLayout();
        EXPECT_LE(layout.pages().PageStart(layout.currentPage()), start) << "the text read stays on screen";
        EXPECT_GT(layout.pages().PageEnd(layout.currentPage()), start);

        window_->OnCommand(kCmdScrollBar);  // hidden: the page takes the room back
        EXPECT_EQ(window_->pageLayout().geometry().clientRect.right, window_->pageView()->width());
        EXPECT_EQ(window_->pageLayout().geometry().clientRect.bottom, window_->pageView()->height());
        window_.reset();
    }
}

// A book opened for the first time that asks for vertical writing turns the page as it
// opens: the bar shown over the book before it goes to the strip of the new orientation,
// and stays in sight.
TEST_F(ScrollBarRoomTest, ABookThatTurnsThePageAsItOpensGivesTheBarTheStripOfItsOrientation) {
    Settings().Display = 0;
    Settings().LastFile = WriteBook("first.txt", "A book to show the scroll bar over.\n");
    StartWindow();
    window_->OnCommand(kCmdScrollBar);
    epub_testing::EpubFixture fixture;
    std::string columns;
    for (int i = 0; i < 40; ++i) columns += "<p>\xE7\xB8\xA6\xE6\x9B\xB8\xE3\x81\x8D\xE3\x81\xAE\xE6\x9C\xAC</p>";
    fixture.language = "ja";
    fixture.spineAttributes = "page-progression-direction=\"rtl\"";
    fixture.chapters = {{"v.xhtml", "<html><body style=\"writing-mode: vertical-rl\">" + columns + "</body></html>", ""}};
    const std::string path = dir_.File("Documents/vertical.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
    window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(path));
    ASSERT_TRUE(window_->bookLoaded());
    const layout::PageGeometry& g = window_->pageLayout().geometry();
    ASSERT_EQ(g.orientation, layout::Orientation::Vertical);
    const QRect view = window_->pageView()->rect();
    EXPECT_EQ(g.clientRect, (platform::Rect{0, 0, view.width(), view.height() - layout::kScrollBarThickness}));
    ASSERT_TRUE(window_->scrollBar()->isVisible());
    EXPECT_EQ(window_->scrollBar()->geometry().intersected(view), Strip());
    EXPECT_EQ(CoveredTokens(), 0);
}

}  // namespace
