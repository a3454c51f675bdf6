#include "ui/SettingsSheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/ModalRunner.h"
#include "resources/DialogTexts.h"
#include "resources/StringTable.h"
#include "ui/AdvancedPage.h"
#include "ui/AssociationPage.h"
#include "ui/DialogLook.h"
#include "ui/GeneralPage.h"
#include "ui/PageSetupPage.h"
#include "ui/SpeechPage.h"
#include "resources/PageTexts.h"
#include "resources/SpeechTexts.h"
#include "ui/UiText.h"
#include "ui/ZipFilePage.h"

namespace ui {
namespace {

// Returned by reference, so the same function serves for reading and for setting the pointer.
SettingsSheet*& RunningSheet() {
    static SettingsSheet* running = nullptr;
    return running;
}

}  // namespace

SettingsSheet::SettingsSheet(settings::ReaderSettings& settings,
                             settings::FileAssociations& associations, QWidget* owner)
    : QDialog(owner) {
    setObjectName("settingsSheet");
    setWindowTitle(UiText(resources::kTextSettingsTitle));
    ApplyDialogLook(*this);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("settingsPages");
    general_ = new GeneralPage(settings, tabs_);
    pageSetup_ = new PageSetupPage(settings, tabs_);
    advanced_ = new AdvancedPage(settings, tabs_);
    zipFile_ = new ZipFilePage(settings, tabs_);
    association_ = new AssociationPage(associations, tabs_);
    speech_ = new SpeechPage(settings, tabs_);
    pages_ = {general_, pageSetup_, advanced_, zipFile_, association_, speech_};
    tabs_->addTab(general_, UiText(resources::kTextGeneralPage));
    tabs_->addTab(pageSetup_, UiText(resources::kTextPagePage));
    tabs_->addTab(advanced_, UiText(resources::kTextAdvancedPage));
    tabs_->addTab(zipFile_, UiText(resources::kTextZipFilePage));
    tabs_->addTab(association_, UiText(resources::kTextAssociationPage));
    tabs_->addTab(speech_, UiText(resources::kTextSpeechPage));
    for (SettingsPage* page : pages_) ApplyDialogLook(*page);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(pages_.size())) pages_[index]->Activate();
    });
    general_->Activate();

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
        ReadBackShownPages();
        if (apply_) apply_();
    });
    // Every page's tab shows whole: the sheet is as wide as its tab bar wants.
    tabs_->setMinimumWidth(tabs_->tabBar()->sizeHint().width() + 8);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buttons);
}

SettingsSheet::~SettingsSheet() {
    // Clears the pointer if Run was left by an exception; a sheet that isn't the running one
    // leaves it alone.
    if (RunningSheet() == this) RunningSheet() = nullptr;
}

SettingsSheet* SettingsSheet::Running() { return RunningSheet(); }

int SettingsSheet::Run() {
    RunningSheet() = this;
    const int result = platform::qt::RunModal(*this);
    // Cleared as soon as the modal run ends, so Running no longer offers a sheet that has closed.
    RunningSheet() = nullptr;
    // Any result but Accepted leaves the controls unread.
    if (result == QDialog::Accepted) ReadBackShownPages();
    return result;
}

void SettingsSheet::ReadBackShownPages() {
    for (SettingsPage* page : pages_) page->ReadBackIfShown();
}

}  // namespace ui
