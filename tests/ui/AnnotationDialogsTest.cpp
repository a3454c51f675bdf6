// The Bookmark and Hilight Management dialogs driven as a user would: what they show, the
// selection, adding, deleting with its question, and how they end.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "annotations/BookmarkList.h"
#include "annotations/HilightList.h"
#include "support/AppFixture.h"
#include "ui/CBookmarkDlg.h"
#include "ui/CHilightDlg.h"

namespace {

using annotations::Place;
using ui::AnnotationListDialog;

// The name "done" belongs to a button box rather than a push button, so it is resolved to the
// box's Ok button, and that box must exist in the dialog. Another name is looked up directly and
// gives null when the dialog has no such push button.
QPushButton* Button(AnnotationListDialog& dialog, const char* name) {
    if (QString(name) == "done")
        return dialog.findChild<QDialogButtonBox*>("done")->button(QDialogButtonBox::Ok);
    return dialog.findChild<QPushButton*>(name);
}

// The assertion leaves this helper alone, not the script that called it, so a missing button is
// reported by name and the script goes on with its next step.
void Click(AnnotationListDialog& dialog, const char* name) {
    QPushButton* button = Button(dialog, name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// The point is in viewport coordinates, because visualItemRect measures there; it is meant for
// events sent to the viewport, not to the list or the dialog. The row must exist.
QPoint RowCenter(AnnotationListDialog& dialog, int row) {
    return dialog.list()->visualItemRect(dialog.list()->item(row)).center();
}

void ClickRow(AnnotationListDialog& dialog, int row) {
    QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, {}, RowCenter(dialog, row));
}

// Aims three pixels above the bottom edge, which is blank as long as the rows do not fill the
// list. A test that uses it must keep its list short.
void ClickBesideRows(AnnotationListDialog& dialog) {
    QWidget* viewport = dialog.list()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, viewport->height() - 3));
}

// A real double click: the first click, then the second that the system reports as double.
void DoubleClickRow(AnnotationListDialog& dialog, int row) {
    ClickRow(dialog, row);
    QTest::mouseDClick(dialog.list()->viewport(), Qt::LeftButton, {}, RowCenter(dialog, row));
}

// Gives the texts from top to bottom, so comparing the whole list checks the order and the number
// of rows as well as the wording.
QStringList Items(AnnotationListDialog& dialog) {
    QStringList items;
    for (int i = 0; i < dialog.list()->count(); ++i) items << dialog.list()->item(i)->text();
    return items;
}

// The button is used without a null check, so the name must be one that the dialog has.
bool Enabled(AnnotationListDialog& dialog, const char* name) { return Button(dialog, name)->isEnabled(); }

// Base of both dialog fixtures. Running a dialog ends up in the modal hook, which plays the script
// in place of a waiting user, so a test reads as straight code: run, then check the result, the
// chosen place and the lists.
class AnnotationDialogsTest : public testing_support::AppFixture {
protected:
    using Script = std::function<void(AnnotationListDialog&)>;

    void SetUp() override {
        AppFixture::SetUp();
        // A delete question opens while a script is still running, so this hook is entered a
        // second time from within itself. The cast tells the two apart: a list dialog gets the
        // script, another dialog gets the next answer from the fixture.
        platform::qt::SetModalHook([this](QDialog& dialog) {
            auto* list = qobject_cast<AnnotationListDialog*>(&dialog);
            return list ? Drive(*list) : AnswerDialog(dialog);
        });
    }
    // Runs the dialog with `script` as the user; its result.
    int RunWith(AnnotationListDialog& dialog, Script script) {
        // The script is stored in a member because the hook was installed in SetUp and receives
        // nothing but the dialog.
        script_ = std::move(script);
        return dialog.Run();
    }

    // One way of ending a dialog, with the result and place expected from it. For a rejected
    // dialog the place is the one it was opened with, such as {1, 777} for bookmarks.
    struct ChoiceCase {
        const char* what;
        Script act;
        int result;
        Place place;
    };
    // Each case on a dialog of its own from `make`: how it ends and the place it gives.
    template <class Make>
    void ExpectChoices(Make make, std::initializer_list<ChoiceCase> cases) {
        // The dialogs are fresh but the list behind them is shared by the cases, so an act must
        // not add or delete entries or the later rows would shift.
        for (const ChoiceCase& c : cases) {
            auto dialog = make();
            EXPECT_EQ(RunWith(*dialog, c.act), c.result) << c.what;
            EXPECT_EQ(dialog->chosen(), c.place) << c.what;
        }
    }

    // The dialogs work on these lists themselves, not on copies, which is why the tests can read
    // the effect of a click here after the dialog has ended.
    annotations::BookmarkList bookmarks;
    annotations::HilightList hilights;

private:
    // Mouse events need a laid-out window, so the script waits until the dialog is exposed. The
    // value returned is whatever the script's clicks left in the dialog; a script that ends
    // nothing leaves zero, which is Rejected.
    int Drive(AnnotationListDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Calling an empty std::function throws, so a run without a script just shows and hides
        // the dialog.
        if (script_) script_(dialog);
        dialog.hide();
        return dialog.result();
    }
    Script script_;
};

// Bookmarks.

class BookmarkDialogTest : public AnnotationDialogsTest {
protected:
    void SetUp() override {
        AnnotationDialogsTest::SetUp();
        bookmarks.Add(u"Opening", 0, 10);
        bookmarks.Add(u"Storm", 2, 4400);
        // Cleared after the seeding, so that a set flag at the end of a test can come only from
        // what the dialog did.
        bookmarks.changed = false;
    }
    // Chapter 1, position 777 matches neither seeded bookmark, so a check can tell the proposed
    // place from a chosen one.
    const annotations::BookmarkProposal proposal{u"Proposed name", {1, 777}};
};

TEST_F(BookmarkDialogTest, OpensWithTheProposedNameAndTheBookmarksUnselected) {
    ui::CBookmarkDlg dialog(nullptr, bookmarks, proposal);
    RunWith(dialog, [](AnnotationListDialog& d) {
        // The cast holds because RunWith hands the script the same dialog that the test built.
        auto& dlg = static_cast<ui::CBookmarkDlg&>(d);
        EXPECT_EQ(dlg.nameBox()->text(), "Proposed name");
        EXPECT_EQ(Items(d), QStringList({"Opening", "Storm"}));
        EXPECT_TRUE(d.list()->selectedItems().isEmpty());
        EXPECT_TRUE(Enabled(d, "add"));
        EXPECT_FALSE(Enabled(d, "delete"));
        EXPECT_EQ(Button(d, "add")->text(), QString::fromUtf8("新增"));
        EXPECT_EQ(d.windowTitle(), "Bookmark");
    });
    // The last argument forbids adding. The proposal is still passed, so the disabled button comes
    // from that argument and not from a missing name.
    ui::CBookmarkDlg noAdd(nullptr, bookmarks, proposal, false);
    RunWith(noAdd, [](AnnotationListDialog& d) { EXPECT_FALSE(Enabled(d, "add")); });
}

TEST_F(BookmarkDialogTest, AddStoresTheNameInTheBoxAtTheProposedPlace) {
    ui::CBookmarkDlg dialog(nullptr, bookmarks, proposal);
    const int result = RunWith(dialog, [](AnnotationListDialog& d) {
        QLineEdit* box = static_cast<ui::CBookmarkDlg&>(d).nameBox();
        box->clear();
        Click(d, "add");  // an empty name adds nothing
        // The text has 26 characters and the stored name has 15: "My own name that runs long"
        // becomes "My own name tha".
        QTest::keyClicks(box, "My own name that runs long");
        Click(d, "add");
        QTest::keyClick(box, Qt::Key_Return);  // Enter adds too: the same bookmark again
        // Skips the two seeded bookmarks. The equal entries show that a duplicate is accepted and
        // that new ones go to the end.
        EXPECT_EQ(Items(d).mid(2), QStringList({"My own name tha", "My own name tha"}));
        Click(d, "leave");
    });
    // Leaving gives Rejected, yet the additions stay: they reach the list at once and are not
    // taken back by the way the dialog ends.
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(bookmarks.size(), 4u);
    EXPECT_TRUE(bookmarks.changed);
    EXPECT_EQ(bookmarks[2].name(), u"My own name tha");
    // The typed name replaces the proposed one, but chapter and position still come from the
    // proposal.
    EXPECT_EQ(bookmarks[2].chapter(), 1u);
    EXPECT_EQ(bookmarks[2].position(), 777u);
    EXPECT_EQ(bookmarks[3], bookmarks[2]);
}

TEST_F(BookmarkDialogTest, DeleteAsksAndRemovesTheTappedBookmark) {
    ui::CBookmarkDlg dialog(nullptr, bookmarks, proposal);
    // Answers are used up in this order, one for each question, and must be queued before the run
    // because the questions open inside it.
    Answer({QMessageBox::No, QMessageBox::Yes});
    RunWith(dialog, [](AnnotationListDialog& d) {
        ClickRow(d, 0);
        ClickBesideRows(d);  // changes nothing
        // The dialog's own row and the highlight in the list are checked separately, since a
        // delete acts on a row that the user must be able to see.
        EXPECT_EQ(d.selectedRow(), 0);
        EXPECT_TRUE(d.list()->item(0)->isSelected());
        ASSERT_TRUE(Enabled(d, "delete"));
        Click(d, "delete");  // No
        EXPECT_EQ(Items(d), QStringList({"Opening", "Storm"}));
        // No second tap is needed here: answering No leaves the row selected and the button
        // enabled.
        Click(d, "delete");  // Yes
        EXPECT_EQ(Items(d), QStringList({"Storm"}));
        // "Storm" moves up to row 0 after the removal. With the selection reset to -1, another
        // press of delete cannot hit this neighbour by accident.
        EXPECT_EQ(d.selectedRow(), -1);
        EXPECT_TRUE(d.list()->selectedItems().isEmpty());
        EXPECT_FALSE(Enabled(d, "delete"));
        Click(d, "done");
    });
    // The question answered with No is recorded too, hence two equal entries for one deletion.
    EXPECT_EQ(Dialogs(), std::vector<std::string>(2, "Delete This Bookmark?"));
    ASSERT_EQ(bookmarks.size(), 1u);
    EXPECT_EQ(bookmarks[0].name(), u"Storm");
    EXPECT_TRUE(bookmarks.changed);
}

TEST_F(BookmarkDialogTest, EndsWithAPlaceOnlyWhenABookmarkIsChosen) {
    ExpectChoices([this] { return std::make_unique<ui::CBookmarkDlg>(nullptr, bookmarks, proposal); },
                  {
                      {"double click", [](AnnotationListDialog& d) { DoubleClickRow(d, 1); }, QDialog::Accepted,
                       {2, 4400}},
                      {"Enter on an item",
                       [](AnnotationListDialog& d) {
                           // Makes the row current from code, without a click, so the Enter that
                           // follows is what chooses it.
                           d.list()->setCurrentRow(1);
                           QTest::keyClick(d.list(), Qt::Key_Return);
                       },
                       QDialog::Accepted, {2, 4400}},
                      {"go to the tapped one",
                       [](AnnotationListDialog& d) {
                           ClickRow(d, 0);
                           Click(d, "goTo");
                       },
                       QDialog::Accepted, {0, 10}},
                      {"go to with none tapped", [](AnnotationListDialog& d) { Click(d, "goTo"); },
                       QDialog::Rejected, {1, 777}},
                      {"leave",
                       [](AnnotationListDialog& d) {
                           // A row is tapped first to show that a selection alone does not count:
                           // leaving still gives the place the dialog was opened with.
                           ClickRow(d, 1);
                           Click(d, "leave");
                       },
                       QDialog::Rejected, {1, 777}},
                      {"OK",
                       [](AnnotationListDialog& d) {
                           // OK ends like leaving, with Rejected and the original place, although
                           // a row is selected.
                           ClickRow(d, 1);
                           Click(d, "done");
                       },
                       QDialog::Rejected, {1, 777}},
                  });
    // Going to a bookmark is not a change of the list, whichever way the dialog was ended.
    EXPECT_FALSE(bookmarks.changed);
}

// Highlights.

class HilightDialogTest : public AnnotationDialogsTest {
protected:
    void SetUp() override {
        AnnotationDialogsTest::SetUp();
        // The numbers are chapter, start and end. They are inserted out of order and across
        // chapters so that the order of the rows can be tested.
        hilights.Insert(u"first", 0, 100, 120);
        hilights.Insert(u"second", 3, 50, 60);
        hilights.Insert(u"third", 0, 300, 320);
        hilights.changed = false;
    }
    // Lies outside the three highlights, so getting it back proves that none was chosen.
    const Place current{0, 2000};
};

TEST_F(HilightDialogTest, OpensWithTheExcerptsAndDeleteAllOnlyForAList) {
    ui::CHilightDlg dialog(nullptr, hilights, current);
    RunWith(dialog, [](AnnotationListDialog& d) {
        // The rows follow the start positions 50, 100 and 300, not the order of insertion;
        // "second" comes first although it lies in chapter 3.
        EXPECT_EQ(Items(d), QStringList({"second", "first", "third"}));
        EXPECT_FALSE(Enabled(d, "delete"));
        EXPECT_TRUE(Enabled(d, "deleteAll"));
        EXPECT_EQ(d.windowTitle(), "Hilight");
    });
    // Declared before its dialog so that it is still there when the dialog is destroyed.
    annotations::HilightList none;
    ui::CHilightDlg empty(nullptr, none, current);
    RunWith(empty, [](AnnotationListDialog& d) { EXPECT_FALSE(Enabled(d, "deleteAll")); });
}

TEST_F(HilightDialogTest, DeleteOpensForAnEntryChosenByClickOrKeyboard) {
    ui::CHilightDlg dialog(nullptr, hilights, current);
    RunWith(dialog, [](AnnotationListDialog& d) {
        EXPECT_FALSE(Enabled(d, "delete"));
        // Key events need the list to have the focus. Down from a list with nothing selected is
        // enough to choose an entry and open the delete button.
        d.list()->setFocus();
        QTest::keyClick(d.list(), Qt::Key_Down);
        EXPECT_TRUE(Enabled(d, "delete")) << "chosen with the keyboard";
    });
    // A new dialog starts with nothing selected, so the mouse case does not profit from the row
    // chosen by keyboard.
    ui::CHilightDlg again(nullptr, hilights, current);
    RunWith(again, [](AnnotationListDialog& d) {
        ClickRow(d, 1);
        EXPECT_TRUE(Enabled(d, "delete")) << "chosen with the mouse";
    });
}

TEST_F(HilightDialogTest, DeletingOneByOneDisablesDeleteAllAtTheEnd) {
    ui::CHilightDlg dialog(nullptr, hilights, current);
    Answer({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
    RunWith(dialog, [](AnnotationListDialog& d) {
        // Counts the entries remaining after the deletion: 2, 1, then 0, which is also when
        // "deleteAll" must close.
        for (int left = 2; left >= 0; --left) {
            // The row is clicked anew in each round because a deletion clears the selection and
            // disables the button.
            ClickRow(d, 0);
            Click(d, "delete");
            EXPECT_EQ(d.list()->count(), left);
            EXPECT_FALSE(Enabled(d, "delete"));
            EXPECT_EQ(Enabled(d, "deleteAll"), left > 0);
        }
    });
    EXPECT_EQ(Dialogs(), std::vector<std::string>(3, "Delete This Hilight?"));
    EXPECT_TRUE(hilights.empty());
    EXPECT_TRUE(dialog.hilightsDeleted());
    EXPECT_TRUE(hilights.changed);
}

TEST_F(HilightDialogTest, DeleteAllThenCancelTellsTheReaderToRepaint) {
    ui::CHilightDlg dialog(nullptr, hilights, current);
    Answer({QMessageBox::No, QMessageBox::Yes});
    const int result = RunWith(dialog, [](AnnotationListDialog& d) {
        Click(d, "deleteAll");  // No
        EXPECT_EQ(d.list()->count(), 3);
        Click(d, "deleteAll");  // Yes
        EXPECT_EQ(d.list()->count(), 0);
        EXPECT_FALSE(Enabled(d, "delete"));
        EXPECT_FALSE(Enabled(d, "deleteAll"));
        Click(d, "leave");
    });
    EXPECT_EQ(Dialogs(), std::vector<std::string>(2, "Delete All Hilight?"));
    EXPECT_EQ(result, QDialog::Rejected);
    // The result is Rejected although entries are gone, so a caller cannot rely on the result to
    // learn of the deletion and has to ask for this flag separately.
    EXPECT_TRUE(dialog.hilightsDeleted());
    EXPECT_TRUE(hilights.empty());
    EXPECT_TRUE(hilights.changed);
}

TEST_F(HilightDialogTest, ChoosingAHighlightGivesItsChapterAndStart) {
    // The rows are sorted by start, so row 0 is "second" with {3, 50} and row 2 is "third" with
    // {0, 300}. The place is the start of the highlight, not its end.
    ExpectChoices([this] { return std::make_unique<ui::CHilightDlg>(nullptr, hilights, current); },
                  {
                      {"double click in another chapter", [](AnnotationListDialog& d) { DoubleClickRow(d, 0); },
                       QDialog::Accepted, {3, 50}},
                      {"To the tapped one",
                       [](AnnotationListDialog& d) {
                           ClickRow(d, 2);
                           Click(d, "goTo");
                       },
                       QDialog::Accepted, {0, 300}},
                      {"To with none tapped", [](AnnotationListDialog& d) { Click(d, "goTo"); }, QDialog::Rejected,
                       {0, 2000}},
                      {"Cancel", [](AnnotationListDialog& d) { Click(d, "leave"); }, QDialog::Rejected, {0, 2000}},
                  });
}

}  // namespace
