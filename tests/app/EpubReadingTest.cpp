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
#include <QThread>
#include <QTreeWidget>
#include <functional>

#include "annotations/BookAnnotations.h"
#include "annotations/NoteContent.h"
#include "app/PageView.h"
#include "layout/ScrollBarRoom.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "settings/SettingsChange.h"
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

using epub_testing::Paragraphs;

class EpubReadingTest : public AppFixture {
protected:
    void OpenBook() {
        epub_testing::EpubFixture fixture;
        fixture.chapters = {
            {"one.xhtml",
             "<p><a href=\"three.xhtml#goal\">Faraway</a> <a href=\"https://example.org/\">Website</a></p>" +
                 Paragraphs("alpha", 120),
             "One"},
            {"two.xhtml", Paragraphs("beta", 120), "Two"},
            {"three.xhtml", Paragraphs("gamma", 120) + "<h2 id=\"goal\">Goalpost</h2><p>end</p>", "Three"},
        };
        OpenEpub(fixture, "book.epub");
    }
    // Writes `fixture` into Documents as `name` and starts the window on it.
    void OpenEpub(const epub_testing::EpubFixture& fixture, const std::string& name) {
        const std::string path = dir_.File("Documents/" + name);
        ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
        Settings().LastFile = path;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    // Opens Contents and chooses its entry `row` (counted from the end when negative): the
    // entries it showed, and the one it showed chosen as it opened.
    struct ContentsShown {
        std::vector<std::string> titles;
        int current = -1;
    };
    ContentsShown ChooseInContents(int row) {
        ContentsShown shown;
        platform::qt::SetModalHook([&](QDialog& dialog) {
            auto* tree = dialog.findChild<QTreeWidget*>("contentsTree");
            if (!tree) return int(QDialog::Rejected);
            const int count = tree->topLevelItemCount();
            for (int i = 0; i < count; ++i) shown.titles.push_back(tree->topLevelItem(i)->text(0).toStdString());
            shown.current = tree->indexOfTopLevelItem(tree->currentItem());
            tree->setCurrentItem(tree->topLevelItem(row < 0 ? count + row : row));
            return int(QDialog::Accepted);
        });
        window_->OnCommand(kCmdContents);
        return shown;
    }
    std::uint32_t Chapter() const { return window_->document().currentChapter; }
    std::int32_t Page() const { return window_->pageLayout().currentPage(); }
    std::uint32_t PageStart() const { return window_->pageLayout().pages().PageStart(Page()); }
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

// A link to a figure further on in the same chapter turns to the figure's page.
TEST_F(EpubReadingTest, ALinkToAFigureOnALaterPageTurnsToIt) {
    epub_testing::EpubFixture fixture;
    fixture.chapters = {{"one.xhtml",
                         "<p><a href=\"#fig1\">Figurelink</a></p>" + Paragraphs("alpha", 120) +
                             "<figure id=\"fig1\"><img src=\"p.png\" alt=\"pic\"/>"
                             "<figcaption>Captionhere</figcaption></figure>",
                         "One"}};
    fixture.manifestItems = "<item id=\"p\" href=\"p.png\" media-type=\"image/png\"/>";
    fixture.members = {{"OEBPS/p.png", testing_support::ReadFile(std::string(QUIREL_TEST_DATA_DIR) + "/learning-logo.png")}};
    OpenEpub(fixture, "figure.epub");
    ASSERT_EQ(Page(), 0);
    const std::uint32_t caption = Offset(u"Captionhere");
    Tap(u"Figurelink");
    EXPECT_GT(Page(), 0);
    EXPECT_LE(PageStart(), caption);
    EXPECT_GT(window_->pageLayout().pages().PageEnd(Page()), caption) << "the figure's caption is on the page shown";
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
    const ContentsShown shown = ChooseInContents(1);
    EXPECT_EQ(shown.titles, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(shown.current, 0);
    EXPECT_EQ(Chapter(), 1u);
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(Enabled(kCmdLastLink));
}

// A book without a table of contents: its headings are worked out while its first page
// shows, the Contents command comes with them, and an entry leads to its heading.
TEST_F(EpubReadingTest, ContentsFromHeadingsComeOnceWorkedOut) {
    epub_testing::EpubFixture fixture;
    fixture.navigation = fixture.ncx = false;
    fixture.chapters = {
        {"one.xhtml", "<h2>Opening</h2>" + Paragraphs("alpha", 120)},
        {"two.xhtml", Paragraphs("beta", 120)},
        {"three.xhtml", Paragraphs("gamma", 120) + "<h2>Goalpost</h2><p>end</p>"},
    };
    OpenEpub(fixture, "headings.epub");
    for (int wait = 0; wait < 10000 && !Enabled(kCmdContents); ++wait) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    ASSERT_TRUE(Enabled(kCmdContents));
    EXPECT_EQ(ChooseInContents(-1).titles, (std::vector<std::string>{"Opening", "Goalpost"}));
    EXPECT_EQ(Chapter(), 2u);
    const std::uint32_t goal = Offset(u"Goalpost");
    EXPECT_LE(PageStart(), goal);
    EXPECT_GT(Page(), 0);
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

// A book's orientation is its own: after a vertical book, a horizontal one opens in
// portrait, the registry's Display stays the default for new books, and the vertical book
// comes back vertical. Only the settings sheet changes that default.
TEST_F(EpubReadingTest, OneBooksOrientationStaysWithThatBook) {
    epub_testing::EpubFixture vertical;
    vertical.chapters = {{"v.xhtml", "<html><body style=\"writing-mode: vertical-rl\"><p>\xE7\xB8\xA6</p></body></html>", ""}};
    const std::string verticalBook = dir_.File("Documents/vertical.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(verticalBook, vertical));
    const std::string plain = WriteBook("plain.txt", "An English text, read across.\n");
    Settings().Display = Settings().NewBookDisplay = 0;
    Settings().LastFile = verticalBook;
    StartWindow();
    ASSERT_EQ(window_->pageLayout().geometry().orientation, layout::Orientation::Vertical);
    window_->OnBookListEvent(resources::kEventItemChosen, QString::fromStdString(plain));
    EXPECT_EQ(window_->pageLayout().geometry().orientation, layout::Orientation::Portrait);
    QTest::keyClick(window_.get(), Qt::Key_Plus, Qt::ControlModifier);  // saves every setting
    EXPECT_NE(RegistryText().find("\"Display\"=dword:00000000"), std::string::npos) << RegistryText();
    window_->OnBookListEvent(resources::kEventItemChosen, QString::fromStdString(verticalBook));
    EXPECT_EQ(window_->pageLayout().geometry().orientation, layout::Orientation::Vertical);
    window_->Shutdown();
    EXPECT_EQ(RegistryText().find("\"Display\"=dword:00000001"), std::string::npos) << RegistryText();

    // The sheet's choice is the default for new books from then on.
    settings::ReaderSettings before = Settings();
    Settings().Display = 2;
    settings::KeepSheetChoicesForNewBooks(before, Settings());
    EXPECT_EQ(Settings().NewBookDisplay, 2u);
}

// An Arabic or Hebrew book stays in portrait and turns its pages leftwards, as it is read:
// a click on the left of the page and the Left arrow go on, and the scroll bar runs along
// the bottom with the book's start at its right end. An English book turns as ever. The bar
// is shown before each book opens, so the open itself gives the bar its strip.
TEST_F(EpubReadingTest, ARightToLeftBookTurnsItsPagesLeftwardsInPortrait) {
    const struct {
        const char* name;
        std::string spine;
        std::string language;
        std::string words;
        bool leftward;
    } cases[] = {
        {"Arabic, with a right-to-left spine", "page-progression-direction=\"rtl\"", "ar",
         "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8", true},
        {"Hebrew, its spine leaving it to the language", "page-progression-direction=\"default\"", "he",
         "\xD7\xA1\xD7\xA4\xD7\xA8", true},
        {"English", "", "en", "book", false},
    };
    Settings().UseClick = 1;
    Settings().Display = 0;
    Settings().LastFile = WriteBook("first.txt", "A book to show the scroll bar over.\n");
    StartWindow();
    window_->OnCommand(kCmdScrollBar);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        epub_testing::EpubFixture fixture;
        fixture.language = c.language;
        fixture.spineAttributes = c.spine;
        fixture.chapters = {{"one.xhtml", Paragraphs(c.words, 200), ""}, {"two.xhtml", Paragraphs(c.words, 20), ""}};
        const std::string path = dir_.File("Documents/" + c.language + ".epub");
        ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(path));
        ASSERT_TRUE(window_->bookLoaded());
        EXPECT_EQ(Settings().Display, 0u) << "not vertical writing";
        const layout::PageGeometry& g = window_->pageLayout().geometry();
        ASSERT_GT(window_->pageLayout().pageCount(), 4);

        QScrollBar* bar = window_->scrollBar();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->orientation(), c.leftward ? Qt::Horizontal : Qt::Vertical);
        const QRect view = window_->pageView()->rect();
        const int thickness = layout::kScrollBarThickness;
        const platform::Rect besideBottom{0, 0, view.width(), view.height() - thickness};
        const platform::Rect besideRight{0, 0, view.width() - thickness, view.height()};
        EXPECT_EQ(g.clientRect, c.leftward ? besideBottom : besideRight) << "the page leaves the bar its strip";
        const platform::Rect strip = layout::ScrollBarInItsStrip(g);
        EXPECT_EQ(bar->geometry(), QRect(strip.left, strip.top, strip.Width(), strip.Height()));
        EXPECT_EQ(bar->value(), c.leftward ? 100 : 0) << "where the book starts";

        const QPoint upperLeft(g.clientRect.right / 4, g.clientRect.bottom / 4);
        const QPoint lowerRight(g.clientRect.right * 3 / 4, g.clientRect.bottom * 3 / 4);
        const std::int32_t on = c.leftward ? 3 : 1;
        const std::int32_t back = c.leftward ? 1 : 3;
        const struct {
            const char* how;
            std::function<void()> turn;
            std::int32_t page;  // from page 2
        } turns[] = {
            {"a click on the upper left", [&] { QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, upperLeft); }, on},
            {"a click on the lower right", [&] { QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, lowerRight); }, back},
            {"Left", [&] { QTest::keyClick(window_->pageView(), Qt::Key_Left); }, on},
            {"Right", [&] { QTest::keyClick(window_->pageView(), Qt::Key_Right); }, back},
            {"Page Down", [&] { QTest::keyClick(window_->pageView(), Qt::Key_PageDown); }, 3},
        };
        for (const auto& turn : turns) {
            SCOPED_TRACE(turn.how);
            window_->GoToPage(2);
            turn.turn();
            EXPECT_EQ(Page(), turn.page);
        }
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(Chapter(), c.leftward ? 0u : 1u);
        EXPECT_EQ(Page(), c.leftward ? 0 : window_->pageLayout().pageCount() - 1);
    }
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
