// An EPUB in the real window: pages run on across chapters, links reach anchors of other
// chapters and come back with Last Link, Contents goes to its entry, a web link asks first,
// and the place and a bookmark are kept across a reopen.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "annotations/BookAnnotations.h"
#include "annotations/NoteContent.h"
#include "app/PageView.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "support/EpubWriter.h"
#include "ui/CNoteDlg.h"
#include "ui/InkEditor.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Reads generated EPUBs in the real window and checks the place as a chapter number plus a page or
// text offset inside that chapter. OpenBook writes three chapters of about equal size, starts the
// window on them and leaves the reader at the first page. Page layout covers one chapter at a
// time, so crossing a chapter, following a link or going to a percentage changes both numbers.
// Modal dialogs are answered by a hook set before the command that opens them.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// Numbers each paragraph so that a test can name one: for "gamma" and 120 they run from "gamma 0
// of the chapter." to "gamma 119 of the chapter."
std::string Paragraphs(const std::string& word, int count) {
    std::string body;
    for (int i = 0; i < count; ++i) body += "<p>" + word + " " + std::to_string(i) + " of the chapter.</p>";
    return body;
}

class EpubReadingTest : public AppFixture {
protected:
    void OpenBook() {
        // The links open chapter one, so they can be tapped without turning a page. The anchor
        // follows 120 paragraphs, so arriving at it differs from arriving at the top of chapter
        // three.
        epub_testing::EpubFixture fixture;
        fixture.chapters = {
            {"one.xhtml",
             "<p><a href=\"three.xhtml#goal\">Faraway</a> <a href=\"https://example.org/\">Website</a></p>" +
                 Paragraphs("alpha", 120),
             "One"},
            {"two.xhtml", Paragraphs("beta", 120), "Two"},
            {"three.xhtml", Paragraphs("gamma", 120) + "<h2 id=\"goal\">Goalpost</h2><p>end</p>", "Three"},
        };
        const std::string path = dir_.File("Documents/book.epub");
        ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
        Settings().LastFile = path;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    // Counts from zero, so the third chapter is 2.
    std::uint32_t Chapter() const { return window_->document().currentChapter; }
    std::int32_t Page() const { return window_->pageLayout().currentPage(); }
    std::uint32_t PageStart() const { return window_->pageLayout().pages().PageStart(Page()); }
    // The word has to be on the page being shown.
    void Tap(std::u16string_view word) {
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, Centre(word));
    }
    bool Enabled(int command) { return window_->ActionsFor(command).front()->isEnabled(); }
};

TEST_F(EpubReadingTest, PagesRunOnAcrossChapters) {
    OpenBook();
    EXPECT_EQ(window_->windowTitle().toStdString(), "A Book");  // the book's own title
    EXPECT_TRUE(Enabled(kCmdBookInformation));
    // With a single page, the last page and the first would be the same and the turns below would
    // show nothing.
    ASSERT_GT(window_->pageLayout().pageCount(), 1);
    window_->OnCommand(kCmdLastPage);
    window_->OnCommand(kCmdNextPage);
    EXPECT_EQ(Chapter(), 1u);
    EXPECT_EQ(Page(), 0);
    // Going back over the boundary lands on the last page of the chapter before, not on its first.
    window_->OnCommand(kCmdPrevPage);
    EXPECT_EQ(Chapter(), 0u);
    EXPECT_EQ(Page(), window_->pageLayout().pageCount() - 1);
    window_->OnCommand(kCmdFirstPage);
    // At the very start of the book there is nowhere to go back to, and the place stays.
    window_->OnCommand(kCmdPrevPage);
    EXPECT_EQ(Chapter(), 0u);
    EXPECT_EQ(Page(), 0);
}

TEST_F(EpubReadingTest, ALinkToAnotherChaptersAnchorAndBack) {
    OpenBook();
    EXPECT_TRUE(Enabled(kCmdContents));
    Tap(u"Faraway");
    EXPECT_EQ(Chapter(), 2u);
    // Looked up after the jump, since offsets belong to the chapter now loaded.
    const std::uint32_t goal = Offset(u"Goalpost");
    EXPECT_LE(PageStart(), goal);
    // Rules out a jump that reached the right chapter but ignored the anchor.
    EXPECT_GT(Page(), 0);
    ASSERT_TRUE(Enabled(kCmdLastLink));
    window_->OnCommand(kCmdLastLink);
    EXPECT_EQ(Chapter(), 0u);
    EXPECT_EQ(Page(), 0);
    // Return undoes Last Link and goes forward again to where the link led.
    window_->OnCommand(kCmdReturn);
    EXPECT_EQ(Chapter(), 2u);
    EXPECT_LE(PageStart(), goal);
}

TEST_F(EpubReadingTest, AWebLinkAsksBeforeTheBrowserOpensIt) {
    OpenBook();
    // Given before the tap, because the question is modal and is answered inside the click.
    Answer({QMessageBox::No});
    Tap(u"Website");
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_NE(Dialogs()[0].find("https://example.org/"), std::string::npos);
    EXPECT_EQ(Chapter(), 0u);
    EXPECT_FALSE(Enabled(kCmdLastLink));  // declined, so nothing to come back from
}

TEST_F(EpubReadingTest, ContentsGoesToTheEntryChosen) {
    OpenBook();
    std::vector<std::string> shown;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* tree = dialog.findChild<QTreeWidget*>("contentsTree");
        if (!tree) return int(QDialog::Rejected);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            shown.push_back(tree->topLevelItem(i)->text(0).toStdString());
        // The tree opens with the chapter being read already selected.
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
        tree->setCurrentItem(tree->topLevelItem(1));
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdContents);
    EXPECT_EQ(shown, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(Chapter(), 1u);
    EXPECT_EQ(Page(), 0);
    // A jump from Contents can be undone with Last Link, just like a followed link.
    EXPECT_TRUE(Enabled(kCmdLastLink));
}

TEST_F(EpubReadingTest, FindingCollectionsCoversTheWholeBookWithTheChapterOfEachHit) {
    OpenBook();
    std::vector<std::string> lines;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        if (dialog.objectName() != "findingCollectionsDialog") return AnswerDialog(dialog);
        // The leading space keeps out 17, 27 and so on up to 117. Without it each chapter would
        // give 12 hits instead of one.
        dialog.findChild<QLineEdit*>("collectText")->setText(" 7 of the");
        QTest::mouseClick(dialog.findChild<QPushButton*>("collectFind"), Qt::LeftButton);
        auto* list = dialog.findChild<QListWidget*>("collectList");
        for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
        // Clicks the third hit only when there are three, since item(2) would be null in a shorter
        // list.
        if (list->count() == 3) QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                                  list->visualItemRect(list->item(2)).center());
        // Passes on whatever result the click left in the dialog.
        return dialog.result();
    });
    window_->OnCommand(kCmdFindingCollections);
    ASSERT_EQ(lines.size(), 3u);  // " 7 of the chapter." once a chapter
    // The list numbers chapters from 1, while Chapter() counts from 0.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].starts_with("Ch. " + std::to_string(i + 1) + "  ")) << lines[i];
    EXPECT_EQ(Chapter(), 2u);
    // The space after the 7 keeps "gamma 70" to "gamma 79" from matching.
    EXPECT_LE(PageStart(), Offset(u"gamma 7 "));
}

TEST_F(EpubReadingTest, ThePageBoxGoToAndScrollBarSpeakOfTheWholeBook) {
    OpenBook();
    EXPECT_EQ(window_->pageBox()->text(), "0");
    window_->OnCommand(kCmdLastPage);  // the end of the first of three chapters of a size
    const int endOfFirst = window_->pageBox()->text().toInt();
    // One of three similar chapters ends near 33 percent. The range leaves room for the links, the
    // heading and the length of a page.
    EXPECT_GE(endOfFirst, 30);
    EXPECT_LE(endOfFirst, 36);
    // No percentage is negative, so this value remains only if the dialog never came up.
    int proposed = -1;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>("percentField");
        if (!field) return AnswerDialog(dialog);
        proposed = field->text().toInt();
        field->setText("100");
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdPageBox);
    EXPECT_EQ(proposed, endOfFirst);
    EXPECT_EQ(Chapter(), 2u);
    // 100 percent means the last page of the last chapter, not the end of the current one.
    EXPECT_EQ(Page(), window_->pageLayout().pageCount() - 1);
    EXPECT_EQ(window_->pageBox()->text(), "100");

    auto* bar = window_->findChild<QScrollBar*>("pageScrollBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 100);
    // The second chapter runs from about 33 to 67 percent, so 40 falls inside it.
    bar->setValue(40);  // into the second chapter
    EXPECT_EQ(Chapter(), 1u);
    // Compared with the bar and not with 40, because the bar may settle on the percentage of the
    // page actually reached.
    EXPECT_EQ(window_->pageBox()->text().toInt(), bar->value());
}

TEST_F(EpubReadingTest, ABookInVerticalWritingOpensSoOnlyTheFirstTime) {
    epub_testing::EpubFixture fixture;
    fixture.chapters = {{"v.xhtml", "<html><body style=\"writing-mode: vertical-rl\"><p>\xE7\xB8\xA6</p></body></html>", ""}};
    Settings().LastFile = dir_.File("Documents/vertical.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(Settings().LastFile, fixture));
    // Starts from the other display, so the 1 below must come from the book's own style.
    Settings().Display = 0;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Settings().Display, 1u);
    EXPECT_EQ(window_->pageLayout().geometry().orientation, layout::Orientation::Vertical);
    // The reader turns it back to portrait; the side file keeps that choice.
    Settings().Display = 0;
    // Shutting down stores the book's state, including the display just chosen.
    window_->Shutdown();
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    // If the book's writing mode were applied at every opening, this would be 1 again.
    EXPECT_EQ(Settings().Display, 0u);
}

TEST_F(EpubReadingTest, ThePlaceABookmarkAndANoteAreKeptAcrossAReopen) {
    OpenBook();
    window_->OnCommand(kCmdLastPage);
    // From the last page of chapter one this reaches the top of chapter two, and the next turn
    // goes one page further, so the saved place is not simply a chapter's start.
    window_->OnCommand(kCmdNextPage);
    window_->OnCommand(kCmdNextPage);
    ASSERT_EQ(Chapter(), 1u);
    const std::uint32_t place = PageStart();
    // The bookmark is made by the Add button itself, so closing the dialog as rejected does not
    // take it back.
    platform::qt::SetModalHook([](QDialog& dialog) {
        if (auto* add = dialog.findChild<QPushButton*>("add")) QTest::mouseClick(add, Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    window_->OnCommand(kCmdBookmark);
    window_->OnCommand(kCmdAddNote);
    // The note window is not modal: the command returns while it is open, and the test types into
    // it directly.
    ASSERT_NE(window_->noteWindow(), nullptr);
    QTest::keyClicks(window_->noteWindow()->editor(), "kept");
    QTest::mouseClick(window_->noteWindow()->findChild<QDialogButtonBox*>("done")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    // Lets the closing of the note window finish before the pointer is checked.
    Pump();
    ASSERT_EQ(window_->noteWindow(), nullptr);
    window_->Shutdown();

    // Reads the stored annotations with separate objects, so the checks do not depend on anything
    // the closed window held.
    annotations::BookAnnotations stored;
    settings::ReaderSettings s;
    stored.Load(Settings().LastFile, s);
    ASSERT_EQ(stored.bookmarks.size(), 1u);
    ASSERT_EQ(stored.notes.size(), 1u);
    EXPECT_EQ(annotations::LoadNoteContent(stored.store(), stored.notes[0].streamId()), u"kept");
    // Puts the fixture's answers back before the window starts again, in place of the hook that
    // clicks Add.
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Chapter(), 1u);
    EXPECT_EQ(PageStart(), place);
    EXPECT_TRUE(window_->pageLayout().pages().Row(Page()).hasNote);  // its marker is there
}

}  // namespace
