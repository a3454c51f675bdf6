// The Finding Collections dialog driven as a user would: a search, its list of context
// lines, a choice by click or Enter, a search that finds nothing, an empty text, and OK.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "support/AppFixture.h"
#include "ui/FindingCollectionsDialog.h"

namespace {

// The collection belongs to the fixture and not to the dialog, so a second Run in the same test
// starts from what the first one found.
class FindingCollectionsDialogTest : public testing_support::AppFixture {
protected:
    using Script = std::function<void(QDialog&)>;

    // Runs the dialog over `text_` and the kept collection; message boxes go to the fixture.
    std::optional<std::uint32_t> Run(Script script, QWidget* owner = nullptr) {
        platform::qt::SetModalHook([&](QDialog& dialog) {
            // The message about a failed search opens while the script is still running and enters
            // this hook again. The object name keeps the script from being played on that box.
            if (dialog.objectName() != "findingCollectionsDialog") return AnswerDialog(dialog);
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            script(dialog);
            return dialog.result();
        });
        // Gives the position of the chosen occurrence, or no value when the dialog ends without a
        // choice. The text is passed as it stands at this call, so a test changes it before Run.
        return ui::RunFindingCollectionsDialog(owner, collection_, {text_.data(), text_.size()});
    }

    static QLineEdit* Edit(QDialog& dialog) { return dialog.findChild<QLineEdit*>("collectText"); }
    static QListWidget* List(QDialog& dialog) { return dialog.findChild<QListWidget*>("collectList"); }
    static QStringList Rows(QDialog& dialog) {
        QStringList rows;
        for (int i = 0; i < List(dialog)->count(); ++i) rows << List(dialog)->item(i)->text();
        return rows;
    }
    // The box is cleared before typing, so an empty argument really searches for an empty text and
    // not for the previous one.
    static void Search(QDialog& dialog, const QString& typed) {
        Edit(dialog)->clear();
        QTest::keyClicks(Edit(dialog), typed);
        QTest::mouseClick(dialog.findChild<QPushButton*>("collectFind"), Qt::LeftButton);
    }
    static void ClickRow(QDialog& dialog, int row) {
        QListWidget* list = List(dialog);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    // Counted from zero, "Cat" starts at 4, "cat" at 15 and "CAT" at 41. The three spellings test
    // that case is ignored, and the Chinese characters that each counts as one position.
    std::u16string text_ = u"The Cat sat. A cat\u4e2d\u6587 ran after the other CAT.";
    search::Collection collection_;
};

TEST_F(FindingCollectionsDialogTest, ListsEachOccurrenceWithItsContextAndShowsTheOneClicked) {
    QStringList rows;
    auto chosen = Run([&](QDialog& dialog) {
        Search(dialog, "cat");
        // Copied while the dialog is open, because its list is not available after Run returns.
        rows = Rows(dialog);
        ClickRow(dialog, 1);
    });
    // A row begins at the occurrence and runs for up to 28 characters: positions 4 to 31, then 15
    // to 42. The last one stops after 4 because the text ends.
    EXPECT_EQ(rows, (QStringList{"Cat sat. A cat\u4e2d\u6587 ran after t", "cat\u4e2d\u6587 ran after the other CA",
                                 "CAT."}));
    // Row 1 is the second occurrence. The single click also ended the dialog, as the script
    // presses no other button.
    EXPECT_EQ(chosen, 15u);
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FindingCollectionsDialogTest, TheListSurvivesClosingAndReopeningAndEnterChoosesToo) {
    // Rejecting the dialog does not discard the search; text and rows stay in the collection.
    Run([](QDialog& dialog) { Search(dialog, "cat"); dialog.reject(); });
    QString kept;
    int keptRows = 0;
    auto chosen = Run([&](QDialog& dialog) {
        kept = Edit(dialog)->text();
        keptRows = List(dialog)->count();
        List(dialog)->setCurrentRow(2);
        QTest::keyClick(List(dialog), Qt::Key_Return);
    });
    EXPECT_EQ(kept, "cat");
    EXPECT_EQ(keptRows, 3);
    EXPECT_EQ(chosen, 41u);
}

TEST_F(FindingCollectionsDialogTest, AChapterWithFourHundredAndFiftyOccurrencesListsFourHundred) {
    text_.clear();
    // Each piece holds one "needle", which makes 450 occurrences in 4500 characters.
    for (int i = 0; i < 450; ++i) text_ += u"a needle, ";
    int rows = 0;
    Run([&](QDialog& dialog) {
        Search(dialog, "needle");
        rows = List(dialog)->count();
        dialog.reject();
    });
    // The rows beyond 400 are dropped without a message box.
    EXPECT_EQ(rows, 400);
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FindingCollectionsDialogTest, NothingFoundIsReportedWithTheTextAsTyped) {
    // Starts at -1 so that a script that did not run cannot pass for an empty list.
    int rows = -1;
    Run([&](QDialog& dialog) {
        // Fills the list with three rows first, so the zero below shows that a failed search
        // removes the earlier results.
        Search(dialog, "cat");
        Search(dialog, "dog");
        rows = List(dialog)->count();
        dialog.reject();
    });
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Not Found! \"dog\""});
    EXPECT_EQ(rows, 0);
}

TEST_F(FindingCollectionsDialogTest, AnEmptyTextPutsTheFocusBackInTheEditBox) {
    int rows = -1;
    bool editFocused = false;
    Run([&](QDialog& dialog) {
        Search(dialog, "cat");
        // Moves the focus away from the edit box, so that finding it there afterwards means
        // something.
        List(dialog)->setFocus();
        Search(dialog, "");
        rows = List(dialog)->count();
        editFocused = dialog.focusWidget() == Edit(dialog);
        dialog.reject();
    });
    EXPECT_TRUE(editFocused);
    // An empty text is not treated as a search: the earlier three rows stay and no message
    // appears.
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(FindingCollectionsDialogTest, OkClosesWithoutAChoiceFromADialogCentredOverTheWindow) {
    QMainWindow owner;
    owner.setGeometry(100, 100, 480, 640);
    QRect covered;
    auto chosen = Run(
        [&](QDialog& dialog) {
            Search(dialog, "cat");
            // Taken while the dialog is on screen, to be compared with the window after it has
            // closed.
            covered = dialog.geometry();
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        },
        &owner);
    EXPECT_EQ(chosen, std::nullopt);
    // Its own size, centred over the window, not stretched over it.
    EXPECT_NE(covered.size(), owner.geometry().size());
    // Centres are whole numbers, so an odd or even size can shift them by one pixel. The window's
    // own centre, for example, is 339 across, from (100 + 579) / 2.
    EXPECT_LE(std::abs(covered.center().x() - owner.geometry().center().x()), 1);
    EXPECT_LE(std::abs(covered.center().y() - owner.geometry().center().y()), 1);
}

}  // namespace
