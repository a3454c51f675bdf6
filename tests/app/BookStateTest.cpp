// The window over a book's side file, the find commands and the settings sheet: what a
// reader sees when coming back to a book, searching it, and changing how it is laid out.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>

#include "app/CReaderWnd.h"
#include "annotations/BookAnnotations.h"
#include "app/PageView.h"
#include "book/BookPath.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/SheetAnswer.h"
#include "ui/SettingsSheet.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Takes a window through whole reading sessions: opening a book, moving in it, closing it and
// opening it again, with searches and a change of layout in between. Side files are either
// prepared and read back by a separate BookAnnotations object or left to the window, which stores
// the reading state when the book closes. Places are compared as text positions, because page
// numbers change with the layout. Settings are shared by the whole process, so each test sets what
// it needs before the window starts.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// The text is plain ASCII, so a byte offset in the string is also a character position in the
// book.
std::string NumberedBook(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "Line " + std::to_string(i) + " of a book that needs many pages to hold it.\n";
    return text;
}

class BookStateTest : public AppFixture {
protected:
    // Gives the text position at which the page on show begins.
    std::uint32_t PageStart() const {
        const layout::PageLayout& layout = window_->pageLayout();
        return layout.pages().PageStart(layout.currentPage());
    }
    // Closes the book as OK/close does, then opens it again from the list's event.
    void Reopen(const std::string& book) {
        window_->OnCommand(kCmdOk);
        ASSERT_TRUE(window_->bookListShown());
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book));
        ASSERT_TRUE(window_->bookLoaded());
    }
};

TEST_F(BookStateTest, ABookReopensAtItsPageFromItsSideFile) {
    std::string book = WriteBook("novel.txt", NumberedBook(800));
    Settings().LastFile = book;
    StartWindow();
    // The middle page is used because a book that lost its place would open at 0, and a start of 0
    // could not tell the two apart.
    window_->GoToPage(window_->pageLayout().pageCount() / 2);
    std::uint32_t start = PageStart();
    ASSERT_GT(start, 0u);
    Reopen(book);
    EXPECT_EQ(PageStart(), start);
    EXPECT_TRUE(testing_support::FileExists(book::SideFilePath(book)));
}

TEST_F(BookStateTest, ALinkHistoryInTheSideFileSurvivesReading) {
    std::string book = WriteBook("linked.txt", NumberedBook(50));
    const std::vector<annotations::LinkRecord> links = {annotations::LinkRecord::Make(0, 120),
                                                        annotations::LinkRecord::Make(0, 40)};
    {
        // The inner block ends the writer's life before the window opens the same side file.
        annotations::BookAnnotations writer;
        writer.Load(book, Settings());
        ASSERT_TRUE(writer.CloseBook(true, Settings(), {0, 0, links}));
    }
    Settings().LastFile = book;
    StartWindow();
    // Closing makes the window save the book, so the reader below sees the history as the window
    // wrote it back, not just as the writer left it.
    window_->OnCommand(kCmdOk);
    annotations::BookAnnotations reader;
    annotations::SavedReading saved = reader.Load(book, Settings());
    ASSERT_EQ(saved.links.size(), 2u);
    EXPECT_EQ(saved.links[0].position(), 120u);
    EXPECT_EQ(saved.links[1].position(), 40u);
}

TEST_F(BookStateTest, APackagedBookOpensAtItsSavedChapterAndHomeGoesBackToTheFirst) {
    std::string book = dir_.Write("Documents/guide.qrk",
                                  testing_support::ReadFile(QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
    {
        annotations::BookAnnotations writer;
        writer.Load(book, Settings());
        // The saved chapter is 2, not 0, so that opening there cannot be mistaken for a fresh
        // start, and Home has somewhere to come back from.
        ASSERT_TRUE(writer.CloseBook(true, Settings(), {0, 2, {}}));  // entry 1 is the book information
    }
    Settings().LastFile = book;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(window_->document().isPackaged, 1);
    EXPECT_EQ(window_->document().currentChapter, 2u);
    window_->OnCommand(kCmdHome);
    EXPECT_EQ(window_->document().currentChapter, 0u);
    EXPECT_EQ(window_->pageLayout().currentPage(), 0);
}

TEST_F(BookStateTest, WithoutTheSideFileNothingCanBeAdded) {
    Settings().LastFile = WriteBook("plain.txt", NumberedBook(20));
    // With LastPage at 0 the book is read without its side file, so each command answers with the
    // refusal and adds nothing.
    Settings().LastPage = 0;
    StartWindow();
    window_->OnCommand(kCmdAddHilight);
    window_->OnCommand(kCmdBookmark);
    const std::string refusal = "Enabling This Function by Opening \"Using QRM File\"";
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_EQ(window_->annotations().hilights.size(), 0u);
}

TEST_F(BookStateTest, FindShowsThePageOfTheMatchAndSaysWhenThereIsNone) {
    // The 600 lines ahead put the match well past the first page, so the find has to turn pages;
    // the word occurs once, which lets the second search fail.
    std::string text = NumberedBook(600) + "The needle is here.\n" + NumberedBook(10);
    Settings().LastFile = WriteBook("haystack.txt", text);
    StartWindow();
    std::string typed = "Needle";  // found in any case, named as typed
    platform::qt::SetModalHook([&](QDialog& dialog) {
        if (dialog.objectName() == "findDialog") {
            dialog.findChild<QComboBox*>("findText")->setEditText(QString::fromStdString(typed));
            return int(QDialog::Accepted);
        }
        // This hook takes the place of the fixture's own, so it has to record message texts itself
        // for the check on Dialogs() at the end.
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) dialogs_.push_back(box->text().toStdString());
        return int(QDialog::Rejected);
    });
    window_->OnCommand(kCmdFind);
    const layout::PageLayout& layout = window_->pageLayout();
    std::uint32_t match = static_cast<std::uint32_t>(text.find("needle"));
    EXPECT_LE(PageStart(), match);
    // PageEnd is exclusive: the match is on the page when start <= match < end.
    EXPECT_GT(layout.pages().PageEnd(layout.currentPage()), match);
    EXPECT_EQ(window_->finder().matchStart(), match);

    window_->OnCommand(kCmdFindNext);  // no second needle: the message, and the page stays
    EXPECT_LE(PageStart(), match);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"Not Found! \"Needle\""}));
}

TEST_F(BookStateTest, TurningSmartLineFeedOffSplitsTheLinesAndKeepsTheText) {
    // Lines that smart line feed joins: no sentence ends, a comma soon after each line end.
    std::string text;
    // Every line ends in a comma and a line feed, so joined lines share rows on the page and split
    // ones each need their own; that is why the page count must grow.
    for (int i = 0; i < 400; ++i) text += "word" + std::to_string(i) + " goes on,\n";
    Settings().LastFile = WriteBook("joined.txt", text);
    StartWindow();
    window_->GoToPage(window_->pageLayout().pageCount() / 2);
    // Taken before the setting changes. The new layout breaks pages elsewhere, so the old start
    // need not begin a page again.
    std::uint32_t start = PageStart();
    std::int32_t joinedPages = window_->pageLayout().pageCount();
    platform::qt::SetModalHook(
        [](QDialog& dialog) { return testing_support::SetAdvancedCheckBox(dialog, "smartLineFeed", false); });
    window_->OnCommand(kCmdSetting);
    EXPECT_EQ(Settings().SmartCR, 0u);
    EXPECT_GT(window_->pageLayout().pageCount(), joinedPages);
    // Together these two checks ask only that the page now shown contains the old start, which is
    // what keeps the reader's place.
    EXPECT_LE(PageStart(), start);
    EXPECT_GT(window_->pageLayout().pages().PageEnd(window_->pageLayout().currentPage()), start);
}

}  // namespace
