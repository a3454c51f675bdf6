// The Find dialog driven as a user would: what it opens with, typing or picking a text,
// the direction, Find and Cancel.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "support/AppFixture.h"
#include "ui/FindDialog.h"

namespace {

// What the dialog showed when it opened.
struct Opened {
    // The hook in Run fills these fields before the script acts, so typing or picking in a test
    // does not alter them.
    QString editText;
    // Holds just the marked part of the edit text; it equals editText when the whole text is
    // selected.
    QString selected;
    QStringList list;
    bool downwards = false;
    bool upwards = false;
    bool comboHasFocus = false;
};

class FindDialogTest : public testing_support::AppFixture {
protected:
    using Script = std::function<void(QDialog&)>;

    // Runs the dialog over `request`, letting `script` act on it once it is shown.
    bool Run(search::FindRequest& request, Script script) {
        // The hook refers to the script by reference. That holds because the dialog opens and ends
        // within the call below, and each Run installs a hook of its own.
        platform::qt::SetModalHook([&](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            QComboBox* combo = Combo(dialog);
            opened.editText = combo->currentText();
            opened.selected = combo->lineEdit()->selectedText();
            // The rows are appended, so a test that checks the list runs the dialog once.
            for (int i = 0; i < combo->count(); ++i) opened.list << combo->itemText(i);
            opened.downwards = Radio(dialog, "downwards")->isChecked();
            opened.upwards = Radio(dialog, "upwards")->isChecked();
            // The focus widget can be null, so that is tested first. The ancestor test also
            // accepts focus on a widget inside the combo box.
            opened.comboHasFocus = dialog.focusWidget() && combo->isAncestorOf(dialog.focusWidget());
            script(dialog);
            return dialog.result();
        });
        // The request serves both ways: it supplies the opening values and takes the text and
        // direction back when the user confirms.
        return ui::RunFindDialog(nullptr, request);
    }

    static QComboBox* Combo(QDialog& dialog) { return dialog.findChild<QComboBox*>("findText"); }
    static QRadioButton* Radio(QDialog& dialog, const char* name) {
        return dialog.findChild<QRadioButton*>(name);
    }
    static void Click(QDialog& dialog, const char* name) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // Selecting everything first makes the typed text replace the old one instead of being added
    // to it.
    static void Type(QDialog& dialog, const QString& text) {
        QLineEdit* edit = Combo(dialog)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    const std::vector<std::u16string> history_{u"first", u"second"};
    Opened opened;
};

TEST_F(FindDialogTest, OpensWithTheHistoryTheTextAllSelectedAndTheLastDirection) {
    // The text is not part of the history, and the direction is upwards (false), so neither
    // expectation can be met by the first history entry or a default.
    search::FindRequest request{u"picked", false, history_};
    Run(request, [](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(opened.list, (QStringList{"first", "second"}));
    EXPECT_EQ(opened.editText, "picked");
    EXPECT_EQ(opened.selected, "picked");
    EXPECT_FALSE(opened.downwards);
    EXPECT_TRUE(opened.upwards);
    EXPECT_TRUE(opened.comboHasFocus);
}

TEST_F(FindDialogTest, FindConfirmsTheTextTypedAndTheDirectionCancelNothing) {
    // Both cases type "needle" and switch to upwards, and differ just in the button. Find turns
    // {old, true} into {needle, false}; Cancel must leave {old, true} as it was.
    struct {
        const char* button;
        bool confirmed;
        std::u16string text;
        bool downwards;
    } cases[] = {{"findButton", true, u"needle", false}, {"cancelButton", false, u"old", true}};
    for (const auto& c : cases) {
        // Names the button in a failure, since both rounds share the same checks.
        SCOPED_TRACE(c.button);
        search::FindRequest request{u"old", true, history_};
        EXPECT_EQ(Run(request,
                      [&](QDialog& dialog) {
                          Type(dialog, "needle");
                          QTest::mouseClick(Radio(dialog, "upwards"), Qt::LeftButton);
                          Click(dialog, c.button);
                      }),
                  c.confirmed);
        EXPECT_EQ(request.text, c.text);
        EXPECT_EQ(request.downwards, c.downwards);
    }
}

TEST_F(FindDialogTest, ATextPickedFromTheHistoryIsConfirmedByEnter) {
    search::FindRequest request{u"old", false, history_};
    EXPECT_TRUE(Run(request, [](QDialog& dialog) {
        // Indexes start at zero, so this picks "second".
        Combo(dialog)->setCurrentIndex(1);
        QTest::mouseClick(Radio(dialog, "downwards"), Qt::LeftButton);
        QTest::keyClick(Combo(dialog), Qt::Key_Return);
    }));
    EXPECT_EQ(request.text, u"second");
    EXPECT_TRUE(request.downwards);
}

TEST_F(FindDialogTest, TheTextIsCutToWhatTheEditFieldHolds) {
    // The 300 characters have to exceed kMaxText, or there would be nothing to cut.
    search::FindRequest request{std::u16string(300, u'x'), true, {}};
    EXPECT_TRUE(Run(request, [](QDialog& dialog) { Click(dialog, "findButton"); }));
    // The cut is already there on opening, before a key is pressed, and Find then hands back the
    // shortened text.
    EXPECT_EQ(opened.editText.size(), ui::FindDialog::kMaxText);
    EXPECT_EQ(request.text.size(), std::size_t{ui::FindDialog::kMaxText});
}

}  // namespace
