// The settings sheet's OK, Cancel and Apply over a book on screen, pressed as a user would.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "ui/SettingsSheet.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Checks that Apply, Cancel and OK reach both the book on screen and the settings, by comparing
// the page count and FontSize before and after each run of the sheet. SetUp opens a book of 600
// lines at FontSize 1, small enough that a larger size must give more pages. RunSheet installs a
// modal hook and then sends the command, so the test's own steps run inside the open sheet. The
// hook has to be in place first, because the sheet is answered while the command runs.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class SettingsApplyTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::string text;
        for (int i = 0; i < 600; ++i) text += "Line " + std::to_string(i) + " of a book of many pages.\n";
        Settings().FontSize = 1;
        Settings().LastFile = WriteBook("long.txt", text);
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    // Runs "Setting..." with `use` driving the sheet; the sheet then ends with `result`.
    void RunSheet(const std::function<void(ui::SettingsSheet&)>& use, int result) {
        platform::qt::SetModalHook([&](QDialog& dialog) {
            auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
            // A dialog that is not the sheet gets the fixture's usual answer, so `use` is never
            // handed a wrong type.
            if (!sheet) return AnswerDialog(dialog);
            use(*sheet);
            return result;
        });
        window_->OnCommand(kCmdSetting);
        // The hook above refers to `use` and `result`, which end with this call, so the fixture's
        // answer goes back in its place.
        platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
    }
    static void ChooseFontSize(ui::SettingsSheet& sheet, int index) {
        sheet.findChild<QComboBox*>("fontSize")->setCurrentIndex(index);
    }
    static void Press(ui::SettingsSheet& sheet, QDialogButtonBox::StandardButton which) {
        sheet.findChild<QDialogButtonBox*>()->button(which)->click();
    }
};

TEST_F(SettingsApplyTest, ApplyTakesTheChangesAtOnceAndCancelDropsOnlyWhatCameAfter) {
    const int pages = window_->pageLayout().pageCount();
    int pagesAfterApply = 0;
    RunSheet(
        [&](ui::SettingsSheet& sheet) {
            ChooseFontSize(sheet, 3);  // Super Large
            Press(sheet, QDialogButtonBox::Apply);
            // Read while the sheet is still open, so the later choice and the Cancel can have no
            // part in the new count.
            pagesAfterApply = window_->pageLayout().pageCount();
            ChooseFontSize(sheet, 0);  // Small, then Cancel
        },
        QDialog::Rejected);
    EXPECT_GT(pagesAfterApply, pages) << "the book was laid out again while the sheet was open";
    EXPECT_EQ(Settings().FontSize, 3u);
    EXPECT_EQ(window_->pageLayout().pageCount(), pagesAfterApply);
    // A second settings object filled from the registry shows what was written, not what is only
    // held in memory.
    settings::ReaderSettings saved(documents_);
    saved.Load(*registry_);
    EXPECT_EQ(saved.FontSize, 3u) << "Apply saved it";
}

TEST_F(SettingsApplyTest, CancelLeavesEverythingAsItWasAndOkTakesIt) {
    const int pages = window_->pageLayout().pageCount();
    // The same choice is made in both runs, so only the way the sheet ends can explain the
    // different outcomes.
    RunSheet([](ui::SettingsSheet& sheet) { ChooseFontSize(sheet, 3); }, QDialog::Rejected);
    EXPECT_EQ(Settings().FontSize, 1u);
    EXPECT_EQ(window_->pageLayout().pageCount(), pages);
    RunSheet([](ui::SettingsSheet& sheet) { ChooseFontSize(sheet, 3); }, QDialog::Accepted);
    EXPECT_EQ(Settings().FontSize, 3u);
    EXPECT_GT(window_->pageLayout().pageCount(), pages);
}

}  // namespace
