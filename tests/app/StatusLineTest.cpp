// The status line under the page follows the page on screen, the percentage and the
// chapter, as a reader turns pages.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/PageView.h"
#include "app/StatusLine.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/EpubWriter.h"
#include "view/ChapterTitle.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Compares the three texts of the status line with the page layout, the page box and the chapter
// title after each move through a book. A long text file covers page numbers and percentage, the
// sample guide covers a jump by link, and an EPUB written by the test covers paging across a
// chapter's end. The expected values are mostly read from the window at the moment of the check,
// so they hold for any font or window size.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class StatusLineTest : public AppFixture {
protected:
    app::StatusLine& Line() { return *window_->statusLine(); }
    // `page` counts from 1, while the total is read afresh on each call, so Expected(2) in a
    // layout of 40 pages gives "Page 2 of 40".
    std::string Expected(int page) const {
        return "Page " + std::to_string(page) + " of " + std::to_string(window_->pageLayout().pageCount());
    }
};

TEST_F(StatusLineTest, ShowsThePageOfThePagesAndThePercentage) {
    std::string text;
    for (int i = 0; i < 900; ++i) text += "Line " + std::to_string(i) + " of a book of many pages.\n";
    Settings().LastFile = WriteBook("long.txt", text);
    StartWindow();
    ASSERT_TRUE(Line().isVisible());
    // With more than four pages, the first, second and last page have different numbers, so a line
    // that failed to follow would show.
    ASSERT_GT(window_->pageLayout().pageCount(), 4);
    EXPECT_EQ(Line().pageText().toStdString(), Expected(1));
    EXPECT_EQ(Line().chapterText(), "") << "a text book has no chapters";

    QTest::keyClick(window_->pageView(), Qt::Key_PageDown);
    EXPECT_EQ(Line().pageText().toStdString(), Expected(2));
    window_->OnCommand(kCmdLastPage);
    EXPECT_EQ(Line().pageText().toStdString(), Expected(window_->pageLayout().pageCount()));
    EXPECT_EQ(Line().percentText().toStdString(), std::to_string(window_->pageLayout().Progress()) + "%");
    // The page box holds the bare number; only the status line adds the percent sign.
    EXPECT_EQ(Line().percentText().toStdString(), window_->pageBox()->text().toStdString() + "%")
        << "the page box keeps its percentage";

    // Back on the book list no page is on screen, so the texts must be emptied rather than left at
    // their last values.
    window_->OnCommand(kCmdSelectBook);
    EXPECT_EQ(Line().pageText(), "");
    EXPECT_EQ(Line().percentText(), "");
}

TEST_F(StatusLineTest, ABookWithChaptersShowsTheChaptersTitle) {
    Settings().LastFile = dir_.Write("Documents/guide.qrk",
        testing_support::ReadFile(QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    const QString first = Line().chapterText();
    EXPECT_FALSE(first.isEmpty());
    // The title is compared with ChapterTitle for the text now loaded, so the sample's wording is
    // not fixed here.
    EXPECT_EQ(first.toStdU16String(), view::ChapterTitle(window_->Text()));
    // The text clicked is a link on the page shown, and following it loads the chapter with index
    // 2, counted from 0.
    QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, Centre(u"中文說明"));
    ASSERT_EQ(window_->document().currentChapter, 2u);
    EXPECT_NE(Line().chapterText(), first);
    EXPECT_EQ(Line().chapterText().toStdU16String(), view::ChapterTitle(window_->Text()));
}

TEST_F(StatusLineTest, AnEpubShowsTheContentsEntryOfThePage) {
    epub_testing::EpubFixture fixture;
    std::string longChapter;
    // Two hundred paragraphs make the first chapter longer than a page, so the first Page Down
    // below stays inside it.
    for (int i = 0; i < 200; ++i) longChapter += "<p>A paragraph of the first chapter, number " + std::to_string(i) + ".</p>";
    fixture.chapters = {{"ch1.xhtml", longChapter, "The First Chapter"},
                     {"ch2.xhtml", "<p>The second chapter is short.</p>", "The Second Chapter"}};
    const std::string path = documents_ + "/book.epub";
    ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
    Settings().LastFile = path;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Line().chapterText().toStdString(), "The First Chapter");
    QTest::keyClick(window_->pageView(), Qt::Key_PageDown);
    EXPECT_EQ(Line().chapterText().toStdString(), "The First Chapter");
    window_->OnCommand(kCmdLastPage);  // of the first chapter; the next page is the second's
    // Page Down on a chapter's last page moves on to the next chapter, so the index becomes 1 and
    // the title has to change.
    QTest::keyClick(window_->pageView(), Qt::Key_PageDown);
    ASSERT_EQ(window_->document().currentChapter, 1u);
    EXPECT_EQ(Line().chapterText().toStdString(), "The Second Chapter");
}

}  // namespace
