// Notes in the real window: Add Note from the float menu, writing and typing in the note
// window, Done, the page's marker, opening the note again from it, Prev and Next, deleting,
// and Note Management.

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "annotations/BookAnnotations.h"
#include "annotations/InkTextForm.h"
#include "annotations/NoteContent.h"
#include "app/PageView.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "ui/CNoteDlg.h"
#include "ui/CNoteListDlg.h"
#include "ui/InkEditor.h"
#include "view/PagePositions.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Exercises notes in the real window over a generated book whose words are unique, so that a place
// on a page can be found by its text. AddNoteOnPage turns to a page, picks a line inside it and
// drags over its words to open the note window. The tests then type or draw there, end it with
// Done or Escape, and check the window's note list and the page markers. Reopen or a separate
// BookAnnotations shows what really reached the side file. Answers to menus and questions are
// queued before the action that raises them.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// Lines with words found nowhere else: "q057a" is on line 57.
std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        char tag[8];
        std::snprintf(tag, sizeof tag, "q%03d", i);
        const std::string t = tag;
        text += "Entry " + t + " holds " + t + "a " + t + "b " + t + "c " + t + "d.\n";
    }
    return text;
}

std::u16string Word(int line, char letter) {
    char tag[8];
    std::snprintf(tag, sizeof tag, "q%03d%c", line, letter);
    return std::u16string(tag, tag + 5);
}

class NoteWindowTest : public AppFixture {
protected:
    void Open() {
        book_ = WriteBook("notes.txt", Lines(300));
        Settings().LastFile = book_;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
        // The tests go as far as page 6, and LineOn also needs the start of the page after the one
        // it searches.
        ASSERT_GT(window_->pageLayout().pageCount(), 8);
    }
    const layout::PageLayout& Layout() const { return window_->pageLayout(); }
    std::uint32_t Start(int page) const { return Layout().pages().PageStart(page); }
    bool Marked(int page) const { return Layout().pages().Row(page).hasNote; }
    // A line whose words all lie inside `page`, past its first line.
    int LineOn(int page) {
        // Word a begins 17 units into a line of 42. On a line that begins the page it is at 17,
        // not past 40, so the line is skipped; on the next one it is at 42 + 17 = 59 and passes.
        // The start of word d must come before the next page, which therefore has to exist.
        for (int line = 0; line < 300; ++line)
            if (Offset(Word(line, 'a')) > Start(page) + 40 && Offset(Word(line, 'd')) < Start(page + 1))
                return line;
        ADD_FAILURE() << "no line inside page " << page;
        // The failure is already recorded; 0 only gives the caller a valid line to go on with.
        return 0;
    }
    // The first 15 units of the words of `line`, which Add Note over them takes as title.
    static std::u16string TitleOf(int line) {
        return (Word(line, 'a') + u" " + Word(line, 'b') + u" " + Word(line, 'c')).substr(0, 15);
    }
    // Drags over the words of `line` from its first to its last and chooses Add Note.
    void AddNoteOver(int line) {
        // The choice is queued first, because the float menu comes up as a result of the drag.
        ChooseFromPopups({kCmdAddNote});
        app::PageView* view = window_->pageView();
        QTest::mousePress(view, Qt::LeftButton, {}, Centre(Word(line, 'a')));
        QTest::mouseMove(view, Centre(Word(line, 'd')));
        QTest::mouseRelease(view, Qt::LeftButton, {}, Centre(Word(line, 'd')));
        Pump();
        ASSERT_TRUE(Note());
    }
    void AddNoteOnPage(int page) {
        // The page has to be in view before the drag, as the mouse is sent to points on the
        // screen.
        window_->GoToPage(page);
        AddNoteOver(LineOn(page));
    }
    // Null while no note window is open. Editor, Type, Scribble, Done and Tool use it unchecked,
    // so they need an open note.
    ui::CNoteDlg* Note() const { return window_->noteWindow(); }
    ui::InkEditor* Editor() const { return Note()->editor(); }
    void Type(const char* text) { QTest::keyClicks(Editor(), text); }
    void Scribble() {
        // One stroke of three positions, sent to the viewport because that is the widget that
        // takes the editor's mouse events. The first test finds the starting x of 30 again after
        // the book was reopened.
        QWidget* page = Editor()->viewport();
        QTest::mousePress(page, Qt::LeftButton, {}, {30, 30});
        QTest::mouseMove(page, {60, 50});
        QTest::mouseMove(page, {90, 40});
        QTest::mouseRelease(page, Qt::LeftButton, {}, {90, 40});
    }
    void Done() {
        auto* box = Note()->findChild<QDialogButtonBox*>("done");
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        Pump();
        ASSERT_FALSE(Note());
    }
    void Tool(int command) { Note()->ToolAction(command)->trigger(); }
    void TapMarker() {
        // Worked out from the page geometry alone, so the tap lands in the marker's place whether
        // or not the page has a marker. The 2 pixels put it just inside the corner.
        const platform::Rect zone = view::PagePositions(Layout().geometry()).NoteMarkerZone();
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, {zone.left + 2, zone.top + 2});
        Pump();
    }
    // Reads what the editor holds now, including edits not yet stored.
    annotations::InkDocument Shown() { return annotations::DecodeInkText(Editor()->TextForm().toStdU16String()); }
    const annotations::NoteList& Notes() const { return window_->annotations().notes; }
    // Goes back to the Select Book screen and chooses the same book there, so that what follows
    // sees notes loaded from the side file and not those left in memory.
    void Reopen() {
        window_->OnCommand(kCmdOk);
        window_->OnBookListEvent(kEventItemChosen, QString::fromStdString(book_));
        ASSERT_TRUE(window_->bookLoaded());
    }

    std::string book_;
};

TEST_F(NoteWindowTest, ANoteWrittenOnPageFiveIsTitledBySelectionKeptAtThePageAndOpensFromItsMarker) {
    Open();
    AddNoteOnPage(5);
    // The note window blocks the reader by disabling the main window, so both states are checked,
    // here and again after Done.
    EXPECT_FALSE(window_->isEnabled());
    EXPECT_TRUE(Note()->isEnabled());
    EXPECT_TRUE(Note()->isVisible());
    // A new note is not in the list yet and has no neighbours to go to. Once it is stored and
    // opened from its marker, Prev is enabled even though it is the only note.
    EXPECT_FALSE(Note()->ToolAction(kCmdNotePrev)->isEnabled());
    EXPECT_FALSE(Note()->ToolAction(kCmdNoteNext)->isEnabled());
    Scribble();
    Type("milk, eggs");
    Done();
    EXPECT_TRUE(window_->isEnabled());
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0].name(), TitleOf(LineOn(5)));
    // The note is kept at the start of its page, not at the selected words, though those gave it
    // its title.
    EXPECT_EQ(Notes()[0].position(), Start(5));
    // A book's first note gets stream 10; the cancel test looks for leftovers under the same
    // number.
    EXPECT_EQ(Notes()[0].streamId(), 10);
    EXPECT_TRUE(Marked(5));
    EXPECT_FALSE(Marked(4));

    Reopen();
    window_->GoToPage(5);
    ASSERT_TRUE(Marked(5));
    TapMarker();
    ASSERT_TRUE(Note());
    EXPECT_EQ(Note()->windowTitle(), "Note") << "its own caption, not \"Dialog\"";
    EXPECT_TRUE(Note()->ToolAction(kCmdNotePrev)->isEnabled());
    const annotations::InkDocument shown = Shown();
    EXPECT_EQ(shown.text, u"milk, eggs");
    ASSERT_EQ(shown.strokes.size(), 1u);
    EXPECT_FLOAT_EQ(shown.strokes[0].points.front().x, 30);
    Done();
}

TEST_F(NoteWindowTest, TheNoteWindowHasTheEditMenuAndTheFiveButtons) {
    Open();
    AddNoteOnPage(1);
    std::vector<std::string> items;
    for (QAction* action : Note()->editMenu()->actions())
        items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    EXPECT_EQ(Note()->editMenu()->title().toStdString(), "Edit");
    EXPECT_EQ(items, (std::vector<std::string>{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "-",
                                               "Delete this Note"}));
    std::vector<std::string> tips;
    for (QAction* action : Note()->toolBar()->actions()) tips.push_back(action->toolTip().toStdString());
    EXPECT_EQ(tips, (std::vector<std::string>{"Cut", "Coopy", "Paste", "Prev", "Next"}));
    // Delete this Note does nothing for a note not yet stored.
    Note()->OnCommand(kCmdDeleteThisNote);
    // The command ended before its question: with a stored note it would have asked "Delete This
    // Note?".
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(Note());
    Done();
}

TEST_F(NoteWindowTest, DoneWithNothingWrittenAndCancelStoreNothing) {
    Open();
    AddNoteOnPage(2);
    Done();
    AddNoteOnPage(3);
    Type("never kept");
    // Escape is the cancel here: the typed text is dropped, where Done would have stored it.
    QTest::keyClick(Editor(), Qt::Key_Escape);
    Pump();
    EXPECT_FALSE(Note());
    EXPECT_TRUE(window_->isEnabled());
    EXPECT_TRUE(Notes().empty());
    EXPECT_FALSE(Marked(2));
    EXPECT_FALSE(Marked(3));
    // The window hands out its annotations as const, while store() needs a non-const object. The
    // cast is used only to read.
    annotations::AnnotationStore& store = const_cast<annotations::BookAnnotations&>(window_->annotations()).store();
    // An empty list would not show content left behind without a record, so the stream itself is
    // read too.
    EXPECT_TRUE(annotations::LoadNoteContent(store, 10).empty());
}

TEST_F(NoteWindowTest, PrevAndNextKeepTheEditOfTheNoteShownAndDeleteAsksFirst) {
    Open();
    AddNoteOnPage(1);
    Type("one");
    Done();
    AddNoteOnPage(4);
    Type("four");
    Done();
    // The reader is still on page 4, so the marker opens the second note.
    TapMarker();
    ASSERT_TRUE(Note());
    EXPECT_EQ(Shown().text, u"four");
    Type("+");  // the caret is at the start
    // Leaving the note by Prev has to keep the "+"; it is seen again when Next comes back to
    // "+four".
    Tool(kCmdNotePrev);
    EXPECT_EQ(Shown().text, u"one");
    Tool(kCmdNotePrev);  // the first: a beep and nothing else
    EXPECT_EQ(Shown().text, u"one");
    Tool(kCmdNoteNext);
    EXPECT_EQ(Shown().text, u"+four");
    Tool(kCmdNoteNext);
    EXPECT_EQ(Shown().text, u"+four");

    // The answers are used in order: No leaves the note and its window, Yes removes both.
    Answer({QMessageBox::No, QMessageBox::Yes});
    Note()->OnCommand(kCmdDeleteThisNote);
    EXPECT_TRUE(Note());
    Note()->OnCommand(kCmdDeleteThisNote);
    Pump();
    EXPECT_FALSE(Note());
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"Delete This Note?", "Delete This Note?"}));
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0].position(), Start(1));
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(4));
}

TEST_F(NoteWindowTest, NoteManagementListsDeletesAndGoesToANote) {
    Open();
    // Page 6 gets its note before page 2, so that the list below can show that notes are ordered
    // by place and not by when they were added.
    AddNoteOnPage(6);
    Type("six");
    Done();
    AddNoteOnPage(2);
    Type("two");
    Done();
    window_->GoToPage(0);
    std::vector<std::u16string> titles;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("list");
        // The delete question comes through this same hook, raised by the click on Delete further
        // down. It has no list, so it must be passed on before list is used.
        if (!qobject_cast<ui::CNoteListDlg*>(&dialog)) return AnswerDialog(dialog);
        for (int row = 0; row < list->count(); ++row) titles.push_back(list->item(row)->text().toStdU16String());
        EXPECT_FALSE(dialog.findChild<QPushButton*>("delete")->isEnabled());
        bool ended = false;
        QObject::connect(&dialog, &QDialog::finished, [&] { ended = true; });
        emit list->itemActivated(list->item(1));
        EXPECT_FALSE(ended);  // a double click does nothing of its own
        auto* remove = dialog.findChild<QPushButton*>("delete");
        // Row 0 is the note on page 2. Once it is deleted, the note on page 6 moves up to row 0,
        // and that is the one selected for Go To.
        list->item(0)->setSelected(true);
        EXPECT_TRUE(remove->isEnabled());
        remove->click();
        EXPECT_EQ(list->count(), 1);
        EXPECT_FALSE(remove->isEnabled());
        list->item(0)->setSelected(true);
        dialog.findChild<QPushButton*>("goTo")->click();
        return dialog.result();
    });
    Answer({QMessageBox::Yes});
    window_->OnCommand(kCmdNoteManagement);
    EXPECT_EQ(titles, (std::vector<std::u16string>{TitleOf(LineOn(2)), TitleOf(LineOn(6))}));
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Layout().currentPage(), 6);
    EXPECT_FALSE(Marked(2));
    EXPECT_TRUE(Marked(6));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Delete This Note?"});
}

TEST_F(NoteWindowTest, ClosingTheBookUnderAnOpenNoteStoresItAsDoneWould) {
    Open();
    AddNoteOnPage(3);
    Type("written when the reader was told to quit");
    // The note window is still open and Done was never pressed, so the shutdown itself has to
    // store the text.
    window_->Shutdown();
    EXPECT_FALSE(Note());
    // A second reader of the side file, so the check does not rest on anything the window still
    // holds in memory.
    annotations::BookAnnotations reader;
    reader.Load(book_, Settings());
    ASSERT_EQ(reader.notes.size(), 1u);
    EXPECT_EQ(annotations::LoadNoteContent(reader.store(), reader.notes[0].streamId()),
              u"written when the reader was told to quit");
}

TEST_F(NoteWindowTest, WithoutTheSideFileAddNoteRefuses) {
    // With LastPage at 0 the book is opened without its side file. It has to be set before Open,
    // which loads the book.
    Settings().LastPage = 0;
    Open();
    window_->OnCommand(kCmdAddNote);
    EXPECT_FALSE(Note());
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Enabling This Function by Opening \"Using QRM File\""});
}

TEST_F(NoteWindowTest, NotesOfAnotherChapterMarkTheirPagesWhenItIsShown) {
    const std::string guide = dir_.Write("Documents/guide.qrk",
        testing_support::ReadFile(QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
    {
        // Puts a note for chapter 2, offset 0, into the side file before the window exists. The
        // block ends the writer's life before the window opens the same book.
        annotations::BookAnnotations writer;
        writer.Load(guide, Settings());
        writer.notes.records.push_back(annotations::NoteRecord::Make(u"in two", 2, 0, 10));
        // Set by hand, because the record was put straight into the list.
        writer.notes.changed = true;
        ASSERT_TRUE(writer.CloseBook(true, Settings(), {}));
    }
    Settings().LastFile = guide;
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    ASSERT_EQ(window_->document().currentChapter, 0u);
    // Page 0 of this chapter also starts at offset 0, so the marker must go by the chapter as well
    // as the offset.
    EXPECT_FALSE(Marked(0));
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("list");
        list->item(0)->setSelected(true);
        dialog.findChild<QPushButton*>("goTo")->click();
        return dialog.result();
    });
    window_->OnCommand(kCmdNoteManagement);
    EXPECT_EQ(window_->document().currentChapter, 2u);
    EXPECT_TRUE(Marked(0));
    TapMarker();
    ASSERT_TRUE(Note());
    // The writer stored a record but no content under stream 10, and such a note opens empty.
    EXPECT_TRUE(Shown().empty());
    QTest::keyClick(Editor(), Qt::Key_Escape);
    Pump();
}

}  // namespace
