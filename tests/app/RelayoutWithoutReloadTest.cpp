// Turning the page to vertical writing and smart line feed off in the settings sheet lays the
// book on screen out again without reading its file: with the file gone the book stays
// open, its text as loaded, its pages those of a fresh pagination in the new settings.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <cstdio>

#include "layout/Paginate.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "support/AppFixture.h"
#include "ui/AdvancedPage.h"
#include "ui/SettingsSheet.h"

namespace {

using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

class RelayoutWithoutReloadTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::string text;
        for (int i = 0; i < 300; ++i)
            text += "Line " + std::to_string(i) + " goes on, and\nwraps here \xE2\x80\x94 then ends.\n";
        Settings().SmartCR = 1;
        Settings().Display = 0;
        Settings().LastFile = WriteBook("wrapped.txt", text);
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    std::u16string TextOnScreen() const {
        return {window_->document().BookText.get(), window_->document().textLength};
    }
};

TEST_F(RelayoutWithoutReloadTest, OrientationAndSmartLineFeedNeedNoFile) {
    const std::u16string loaded = TextOnScreen();
    ASSERT_FALSE(window_->pageLayout().pages().joined().offsets().empty());
    ASSERT_EQ(std::remove(Settings().LastFile.c_str()), 0);
    const std::size_t dialogsBefore = Dialogs().size();

    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
        if (!sheet) return AnswerDialog(dialog);
        sheet->findChild<QRadioButton*>("vertical")->setChecked(true);
        sheet->Tabs()->setCurrentWidget(sheet->Advanced());  // filled when first shown
        sheet->findChild<QCheckBox*>("smartLineFeed")->setChecked(false);
        return int(QDialog::Accepted);
    });
    window_->OnCommand(resources::kCmdSetting);
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });

    ASSERT_EQ(Settings().Display, 1u);
    ASSERT_EQ(Settings().SmartCR, 0u);
    EXPECT_TRUE(window_->bookLoaded());
    EXPECT_EQ(Dialogs().size(), dialogsBefore) << "no message about the missing file";
    EXPECT_TRUE(TextOnScreen() == loaded);
    const layout::PageLayout& shown = window_->pageLayout();
    layout::PageTable fresh;
    layout::Paginate(fresh, loaded, shown.geometry(), shown.Rules(), false);
    ASSERT_EQ(shown.pages().rows().size(), fresh.rows().size());
    for (std::size_t i = 0; i < fresh.rows().size(); ++i)
        ASSERT_EQ(shown.pages().rows()[i].start, fresh.rows()[i].start) << "row " << i;
    EXPECT_TRUE(shown.pages().joined() == fresh.joined());
}

}  // namespace
