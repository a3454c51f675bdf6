#pragma once
// The settings command run for real over a real registry file, with the sheet, the colour
// chooser and the folder browser each driven by a script the test gives (a dialog with no
// script left is cancelled).

#include <QColorDialog>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>

#include "settings/FileAssociations.h"
#include "settings/ReaderSettings.h"
#include "settings/SettingsChange.h"
#include "support/AppFixture.h"
#include "ui/FolderBrowserDialog.h"
#include "ui/SettingsSheet.h"

namespace testing_support {

class SheetFixture : public AppFixture {
protected:
    using SheetScript = std::function<void(ui::SettingsSheet&)>;
    using ColorScript = std::function<int(QColorDialog&)>;
    using FolderScript = std::function<int(ui::FolderBrowserDialog&)>;

    void SetUp() override;

    // The "Setting..." command up to the window's steps, with `script` driving the sheet
    // before its OK button is pressed.
    std::optional<settings::SettingsChange> RunSheet(
        SheetScript script, const settings::OpenBookState& book = {true, false, "Story"});

    void ThenColor(ColorScript script) { colorScripts_.push_back(std::move(script)); }
    void ThenFolder(FolderScript script) { folderScripts_.push_back(std::move(script)); }

    static settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }
    static settings::FileAssociations& Associations() {
        return settings::FileAssociations::Instance();
    }
    // The settings as the registry file holds them now.
    settings::ReaderSettings StoredSettings() const;

    // Brings page `index` to the front by clicking its tab.
    static void ShowPage(ui::SettingsSheet& sheet, int index);
    static void Click(QWidget* widget);
    // Replaces the box's text as typing would.
    static void Type(QWidget* box, const QString& text);

    int sheetsRun_ = 0;

private:
    template <typename Dialog>
    static int RunScripted(Dialog& dialog, std::deque<std::function<int(Dialog&)>>& scripts);

    SheetScript sheetScript_;
    std::deque<ColorScript> colorScripts_;
    std::deque<FolderScript> folderScripts_;
};

}  // namespace testing_support
