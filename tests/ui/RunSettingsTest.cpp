// The "Setting..." command's closing steps over a real registry file: what is saved, which
// associations are switched, and what the window is told to do.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <cstdlib>

#include "SheetFixture.h"
#include "settings/RegPath.h"
#include "ui/ColorSwatch.h"
#include "ui/RunSettings.h"

namespace {

using ui::SettingsSheet;

enum Page { kGeneral = 0, kPageSetup = 1, kAdvanced = 2, kZipFile = 3, kAssociation = 4 };

class RunSettingsTest : public testing_support::SheetFixture {
protected:
    // The page has to be shown before the click, because the sheet reads back only pages that were
    // shown.
    void ClickBox(SettingsSheet& sheet, int page, const char* name) {
        ShowPage(sheet, page);
        Click(sheet.findChild<QCheckBox*>(name));
    }
    // Opens the registry file afresh, so it sees what was really written and not what the running
    // registry holds in memory. The preset text survives when the value does not exist, which
    // tells a missing value from an empty one.
    std::string Stored(const std::string& path) const {
        platform::FileRegistry registry(registry_->FilePath());
        std::string text = "<missing>";
        settings::RegPath::ReadString(registry, path, text);
        return text;
    }
};

TEST_F(RunSettingsTest, ShowTitleAloneIsSavedAndRetitlesWithoutRelayout) {
    Settings().ShowTitle = 1;
    auto change = RunSheet([this](SettingsSheet& s) { ClickBox(s, kAdvanced, "showTitle"); });
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->save);
    EXPECT_EQ(change->title, "Quirel");
    EXPECT_FALSE(change->relayout);
    EXPECT_EQ(StoredSettings().ShowTitle, 0u);

    // The same click now starts from the stored 0 and turns the option on again, so the other
    // title is expected.
    change = RunSheet([this](SettingsSheet& s) { ClickBox(s, kAdvanced, "showTitle"); });
    ASSERT_TRUE(change);
    EXPECT_EQ(change->title, "Story");
    EXPECT_EQ(StoredSettings().ShowTitle, 1u);
}

TEST_F(RunSettingsTest, BackgroundAloneIsSavedWithoutRelayout) {
    // The answer is queued before the sheet opens, because the click on the swatch runs the
    // chooser to its end.
    ThenColor([](QColorDialog& chooser) {
        chooser.setCurrentColor(QColor(0xE0, 0xD0, 0xC0));
        return int(QDialog::Accepted);
    });
    auto change = RunSheet(
        [](SettingsSheet& s) { Click(s.findChild<ui::ColorSwatch*>("background")); });
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->save);
    EXPECT_FALSE(change->relayout);
    EXPECT_FALSE(change->title);
    // Red is the lowest byte of the stored colour, so E0, D0, C0 is kept as 0xC0D0E0.
    EXPECT_EQ(StoredSettings().BGCRef, 0xC0D0E0u);
}

// The joined line ends are the layout's, not the text's: the same text is laid out again.
TEST_F(RunSettingsTest, SmartLineFeedOffRelaysOutWithoutReloading) {
    Settings().SmartCR = 1;
    auto change = RunSheet([this](SettingsSheet& s) { ClickBox(s, kAdvanced, "smartLineFeed"); });
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->relayout);
    EXPECT_FALSE(change->reload);
    EXPECT_EQ(StoredSettings().SmartCR, 0u);
}

TEST_F(RunSettingsTest, AssociationSwitchesReachTheRegistryWithoutSavingSettings) {
    // Text files start unowned and Palm files owned, so the two clicks go opposite ways: one takes
    // an association, the other gives it up.
    Associations() = {false, true, false};
    auto change = RunSheet([this](SettingsSheet& s) {
        ClickBox(s, kAssociation, "txtFiles");
        ClickBox(s, kAssociation, "palmFiles");
    });
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->save);
    EXPECT_EQ(Stored("HKCR\\.txt\\Default"), "Quirel");
    // The one Palm switch covers both .prc and .pdb, and giving them up leaves an empty value. The
    // untouched .html key is not created at all.
    EXPECT_EQ(Stored("HKCR\\.prc\\Default"), "");
    EXPECT_EQ(Stored("HKCR\\.pdb\\Default"), "");
    EXPECT_EQ(Stored("HKCR\\.html\\Default"), "<missing>");
    EXPECT_EQ(RegistryText().find("FontSize"), std::string::npos);

    // Text files go back to the system's "txtfile" class, where the Palm extensions were left
    // empty.
    change = RunSheet([this](SettingsSheet& s) { ClickBox(s, kAssociation, "txtFiles"); });
    EXPECT_EQ(Stored("HKCR\\.txt\\Default"), "txtfile");
}

TEST_F(RunSettingsTest, AssociationSwitchesMakeTheReaderTheDesktopDefaultAndBack) {
    const std::string config = dir_.File("config");
    // The environment belongs to the whole process, so the old value is put back at the end for
    // the tests that follow.
    const std::string saved = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string before = "[Default Applications]\ntext/html=firefox.desktop;\n";
    dir_.Write("config/mimeapps.list", before);
    Associations() = {false, false, false};

    RunSheet([this](SettingsSheet& s) { ClickBox(s, kAssociation, "htmlFiles"); });
    // The reader is put in front of the entry already there, which stays as the next choice.
    // Switching off must then give back the file byte for byte.
    EXPECT_EQ(testing_support::ReadFile(config + "/mimeapps.list"),
              "[Default Applications]\ntext/html=quirel.desktop;firefox.desktop;\n");
    EXPECT_EQ(Stored("HKCR\\.html\\Default"), "Quirel");
    RunSheet([this](SettingsSheet& s) { ClickBox(s, kAssociation, "htmlFiles"); });
    EXPECT_EQ(testing_support::ReadFile(config + "/mimeapps.list"), before);
    EXPECT_EQ(Stored("HKCR\\.html\\Default"), "htmlfile");
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

TEST_F(RunSettingsTest, TheCommandWhileASheetIsOpenStartsNoOther) {
    // Starts with a value, so that the empty result checked below can only come from the refused
    // inner call.
    std::optional<settings::SettingsChange> inner = settings::SettingsChange{};
    auto change = RunSheet([&](SettingsSheet& s) {
        inner = ui::RunSettings(&s, {});
        EXPECT_EQ(SettingsSheet::Running(), &s);
    });
    EXPECT_TRUE(change);
    EXPECT_FALSE(inner);
    EXPECT_EQ(sheetsRun_, 1);
    // The running sheet is cleared on closing, so that a later command can open one.
    EXPECT_EQ(SettingsSheet::Running(), nullptr);
}

}  // namespace
