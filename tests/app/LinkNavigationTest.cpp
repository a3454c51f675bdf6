// Links in the real window over the bundled guide: a tap follows a chapter or name-tag
// link, Last Link and Return walk the history, and the side file keeps it.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "app/PageView.h"
#include "book/BookFixture.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/QrkBook.h"
#include "support/LayoutFixture.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class LinkNavigationTest : public AppFixture {
protected:
    void OpenGuide() {
        Settings().LastFile = dir_.Write("Documents/guide.qrk",
            testing_support::ReadFile(QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }

    void Tap(std::u16string_view word) { QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, Centre(word)); }

    std::uint32_t PageStart() const {
        return window_->pageLayout().pages().PageStart(window_->pageLayout().currentPage());
    }

    // Every action of the command (menu item and toolbar button) is enabled, or none is.
    void ExpectEnabled(int command, bool enabled) {
        for (QAction* action : window_->ActionsFor(command)) EXPECT_EQ(action->isEnabled(), enabled) << command;
    }
};

TEST_F(LinkNavigationTest, AChapterLinkShowsTheChapterAndLastLinkAndReturnWalkBack) {
    OpenGuide();
    ExpectEnabled(kCmdLastLink, false);
    ExpectEnabled(kCmdReturn, false);
    const std::uint32_t origin = PageStart();
    Tap(u"中文說明");
    EXPECT_EQ(window_->document().currentChapter, 2u);  // entry 1 is the book information
    EXPECT_EQ(window_->pageLayout().currentPage(), 0);
    ExpectEnabled(kCmdLastLink, true);

    window_->OnCommand(kCmdLastLink);
    EXPECT_EQ(window_->document().currentChapter, 0u);
    EXPECT_EQ(PageStart(), origin);
    ExpectEnabled(kCmdLastLink, false);
    ExpectEnabled(kCmdReturn, true);

    window_->OnCommand(kCmdReturn);
    EXPECT_EQ(window_->document().currentChapter, 2u);
    EXPECT_EQ(window_->pageLayout().currentPage(), 0);
    ExpectEnabled(kCmdLastLink, true);
    ExpectEnabled(kCmdReturn, false);
}

// A packaged book replaced or cut short on disk while it is open: the next chapter it
// loads would come from bytes that are no longer the book's.
TEST_F(LinkNavigationTest, ABookChangedOnDiskIsToldAndOpenedAgainOrLeft) {
    const struct {
        const char* what;
        bool cut;  // else the same book is written over it
    } cases[] = {{"written again", false}, {"cut short", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenGuide();
        const std::string path = Settings().LastFile;
        std::string bytes = testing_support::ReadFile(path);
        dir_.Write("Documents/guide.qrk", c.cut ? bytes.substr(0, 300) : bytes);
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
        answers_.clear();
        const std::size_t before = Dialogs().size();
        Tap(u"中文說明");
        Pump();
        ASSERT_GT(Dialogs().size(), before);
        EXPECT_EQ(Dialogs()[before], "The book was changed on disk since it was opened, and is opened again: " + path);
        EXPECT_EQ(window_->bookLoaded(), !c.cut);
        EXPECT_EQ(window_->bookListShown(), c.cut);
        if (!c.cut) EXPECT_EQ(window_->document().currentChapter, 0u);
        window_->Shutdown();
        window_.reset();
    }
}

TEST_F(LinkNavigationTest, ANameTagLinkShowsThePageOfItsTag) {
    OpenGuide();
    Tap(u"Keeping your place");
    EXPECT_GT(window_->pageLayout().currentPage(), 0);  // the tag is further on
    const std::uint32_t tag = Offset(u"Keeping your place", Offset(u"Keeping your place") + 1);
    EXPECT_EQ(window_->document().currentChapter, 0u);
    EXPECT_LE(PageStart(), tag);
    const auto& layout = window_->pageLayout();
    if (layout.currentPage() + 1 < layout.pageCount()) {
        EXPECT_GT(layout.pages().PageStart(layout.currentPage() + 1), tag);
    }
    ExpectEnabled(kCmdLastLink, true);
}

TEST_F(LinkNavigationTest, AMissingTagSaysLinkNotFoundAndKeepsThePageAndTheHistory) {
    using testing_support::CodeUnits;
    using testing_support::EndLink;
    using testing_support::NameLink;
    // Tag 4 is there only with a fourth unit other than 1.
    Settings().LastFile = WriteBook("tagged.qrk", testing_support::PackagedBook(
        {u"see " + NameLink(4) + u"away" + EndLink() + u" " + CodeUnits(layout::kCodeNameTag, 4, 2) + u"there"}));
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    const QImage before = window_->pageView()->Shown().copy();
    Tap(u"away");
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs().back(), "Link not found!");
    EXPECT_EQ(window_->pageView()->Shown(), before);  // the tapped word no longer inverted
    EXPECT_TRUE(window_->selectedText().isEmpty());
    ExpectEnabled(kCmdLastLink, false);
}

TEST_F(LinkNavigationTest, AReopenedBookHasItsSavedHistoryWithReturnClosedAndBackspaceGoesBack) {
    OpenGuide();
    Tap(u"中文說明");
    Tap(u"日本語");  // from the Chinese chapter into the Japanese one
    ASSERT_EQ(window_->document().currentChapter, 3u);
    Tap(u"English");  // and back into the first
    window_->OnCommand(kCmdLastLink);  // Return is open, and is to close with the book
    ASSERT_EQ(window_->document().currentChapter, 3u);
    window_->OnCommand(kCmdOk);
    window_->OnBookListEvent(11000, QString::fromStdString(dir_.File("Documents/guide.qrk")));
    ASSERT_TRUE(window_->bookLoaded());
    ExpectEnabled(kCmdLastLink, true);
    ExpectEnabled(kCmdReturn, false);

    Settings().ActionKey = 0;
    QTest::keyClick(window_->pageView(), Qt::Key_Backspace);
    EXPECT_EQ(window_->document().currentChapter, 3u);
    Settings().ActionKey = 1;
    QTest::keyClick(window_->pageView(), Qt::Key_Backspace);
    EXPECT_EQ(window_->document().currentChapter, 2u);
    // Enter reads on; it takes nothing off the link history.
    const std::uint32_t before = window_->document().currentChapter;
    QTest::keyClick(window_->pageView(), Qt::Key_Return);
    EXPECT_GE(window_->document().currentChapter, before);
    ExpectEnabled(kCmdLastLink, true);
    QTest::keyClick(window_->pageView(), Qt::Key_Backspace);
    EXPECT_EQ(window_->document().currentChapter, 0u);
    ExpectEnabled(kCmdLastLink, false);
}

}  // namespace
