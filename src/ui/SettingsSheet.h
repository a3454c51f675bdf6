#pragma once
// The settings sheet: the pages General, Page, Advanced, Zip File and File Association over the
// main window, with OK, Cancel and Apply. Colours, spacing steps and the unzip folder change
// the settings while the sheet is open; the rest is read back from each page that was
// shown when Apply is pressed and when OK closes the sheet (Cancel reads nothing back).

#include <QDialog>
#include <array>
#include <functional>

#include "settings/FileAssociations.h"
#include "settings/ReaderSettings.h"

class QTabWidget;

namespace ui {

class AdvancedPage;
class AssociationPage;
class GeneralPage;
class PageSetupPage;
class SettingsPage;
class SpeechPage;
class ZipFilePage;

class SettingsSheet : public QDialog {
    Q_OBJECT
public:
    // `settings` and `associations` are borrowed for the sheet's life.
    SettingsSheet(settings::ReaderSettings& settings, settings::FileAssociations& associations,
                  QWidget* owner);
    ~SettingsSheet() override;

    // Runs the sheet through the modal seam, then reads the shown pages back when it was
    // accepted.
    int Run();
    // Apply reads the shown pages back, then runs `apply`.
    void SetApply(std::function<void()> apply) { apply_ = std::move(apply); }
    // The sheet that is running, or null.
    static SettingsSheet* Running();

    QTabWidget* Tabs() const { return tabs_; }
    GeneralPage* General() const { return general_; }
    AdvancedPage* Advanced() const { return advanced_; }
    PageSetupPage* PageSetup() const { return pageSetup_; }
    ZipFilePage* ZipFile() const { return zipFile_; }
    AssociationPage* Association() const { return association_; }
    SpeechPage* Speech() const { return speech_; }

private:
    QTabWidget* tabs_ = nullptr;
    GeneralPage* general_ = nullptr;
    AdvancedPage* advanced_ = nullptr;
    PageSetupPage* pageSetup_ = nullptr;
    ZipFilePage* zipFile_ = nullptr;
    AssociationPage* association_ = nullptr;
    SpeechPage* speech_ = nullptr;
    std::array<SettingsPage*, 6> pages_{};
    std::function<void()> apply_;
    void ReadBackShownPages();
};

}  // namespace ui
