// The dictionary program Look up starts, named in the settings sheet: the installed ones
// offered, one browsed for, and Look up open once one is set.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

#include "app/PageView.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "settings/StartupRules.h"
#include "support/AppFixture.h"
#include "ui/AdvancedPage.h"
#include "ui/DictionaryField.h"
#include "ui/SettingsSheet.h"

namespace {

using namespace resources;
using testing_support::AppFixture;

// Makes a temporary directory holding one executable script the whole PATH, then works the
// dictionary field of the settings sheet and checks the result in DictionaryInfo and in the float
// menu. InSheet runs a test's action inside the modal sheet and accepts it; LookUpItem clicks a
// word and reads the menu back.
settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class DictionaryChoiceTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // This instance lives as long as the process, so it is emptied before and after each test
        // to keep one test's program out of the next.
        settings::DictionaryInfo::Instance() = {};
        // getenv gives null for an unset variable, which a std::string cannot be built from. The
        // value is copied because setenv may invalidate the pointer.
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        // With only this directory on PATH, programs installed on the machine running the tests
        // cannot appear in the offered list.
        golden_ = dir_.Write("bin/goldendict", "#!/bin/sh\n");
        ::chmod(golden_.c_str(), 0755);
        ::setenv("PATH", dir_.File("bin").c_str(), 1);
        Settings().LastFile = WriteBook("words.txt", "one two three\n");
        StartWindow();
    }
    void TearDown() override {
        ::setenv("PATH", savedPath_.c_str(), 1);
        settings::DictionaryInfo::Instance() = {};
        AppFixture::TearDown();
    }
    // Opens the sheet on its Advanced page, runs `use` on the dictionary field, then OK.
    void InSheet(const std::function<void(ui::DictionaryField&)>& use) {
        // Set before the command, because the sheet is modal and is answered from inside the
        // OnCommand call.
        platform::qt::SetModalHook([&](QDialog& dialog) {
            auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
            // A dialog opened from the sheet, such as the one behind Browse, comes through this
            // same hook and gets the fixture's prepared answer.
            if (!sheet) return AnswerDialog(dialog);
            sheet->Tabs()->setCurrentWidget(sheet->Advanced());
            use(*sheet->Advanced()->Dictionary());
            return int(QDialog::Accepted);
        });
        window_->OnCommand(kCmdSetting);
        // The hook above refers to `use` and other locals of this call, so it must be replaced
        // before returning.
        platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
    }
    // The float menu's Look up item as shown over a clicked word.
    std::string LookUpItem() {
        // Drops earlier popups, so that entry 0 below is the menu this click opened.
        popups_.clear();
        QTest::mouseClick(window_->pageView(), Qt::LeftButton, {}, Centre(u"two"));
        for (const std::string& item : Popups().at(0))
            if (item.rfind("Look up", 0) == 0) return item;
        return "";
    }

    std::string savedPath_;
    std::string golden_;
};

TEST_F(DictionaryChoiceTest, TheInstalledProgramIsOfferedAndLookUpOpensOnceOneIsSet) {
    EXPECT_EQ(LookUpItem(), "Look up (disabled)");
    QStringList offered;
    InSheet([&](ui::DictionaryField& field) {
        for (int i = 0; i < field.Box()->count(); ++i) offered << field.Box()->itemText(i);
        field.Box()->setCurrentIndex(0);
    });
    EXPECT_EQ(offered, QStringList{QString::fromStdString(golden_)});
    EXPECT_EQ(settings::DictionaryInfo::Instance().dictionaryExePath, golden_);
    EXPECT_EQ(LookUpItem(), "Look up");
    // A fresh object probing the registry proves the choice was stored.
    settings::DictionaryInfo probed;
    probed.Probe(*registry_);
    EXPECT_EQ(probed.dictionaryExePath, golden_) << "kept for the next run";

    // Emptying the field unsets the program, and Look up closes again.
    InSheet([](ui::DictionaryField& field) { field.Box()->setEditText(""); });
    EXPECT_EQ(LookUpItem(), "Look up (disabled)");
}

TEST_F(DictionaryChoiceTest, BrowseChoosesAnotherProgram) {
    // Lies outside PATH, so it can only be set through Browse.
    const std::string other = dir_.Write("opt/mydict", "#!/bin/sh\n");
    ChooseFiles({other});
    InSheet([](ui::DictionaryField& field) { field.BrowseButton()->click(); });
    EXPECT_EQ(settings::DictionaryInfo::Instance().dictionaryExePath, other);
    EXPECT_EQ(Dialogs().back(), "dictionaryDialog");
}

}  // namespace
