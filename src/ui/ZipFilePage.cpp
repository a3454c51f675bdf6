#include "ui/ZipFilePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "resources/DialogTexts.h"
#include "resources/StringTable.h"
#include "ui/DialogLook.h"
#include "ui/FolderBrowserDialog.h"
#include "ui/UiText.h"

namespace ui {

using namespace resources;

ZipFilePage::ZipFilePage(settings::ReaderSettings& settings, QWidget* parent)
    : SettingsPage(parent), settings_(settings) {
    setObjectName("zipFilePage");
    encode_ = new QComboBox(this);
    encode_->setObjectName("zipEncode");
    autoDelete_ = new QCheckBox(UiText(kTextAutoDelete), this);
    autoDelete_->setObjectName("autoDelete");
    deleteQrm_ = new QCheckBox(UiText(kTextDeleteQrm), this);
    deleteQrm_->setObjectName("deleteQrm");
    connect(autoDelete_, &QCheckBox::toggled, deleteQrm_, &QCheckBox::setEnabled);

    auto* group = new QGroupBox(UiText(kTextUnzipFolder), this);
    folder_ = new QLabel(group);
    folder_->setObjectName("unzipFolder");
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A deep folder must not widen the sheet past the window; the tip shows all of it.
    folder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ApplyButtonLook(*folder_);
    browse_ = new QPushButton(UiText(kTextBrowse), group);
    browse_->setObjectName("browse");
    ApplyButtonLook(*browse_);
    connect(browse_, &QPushButton::clicked, this, &ZipFilePage::Browse);
    auto* folderRow = new QHBoxLayout(group);
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label(kTextZipFileEncode, encode_), 0, 0);
    grid->addWidget(encode_, 0, 1);
    grid->addWidget(autoDelete_, 1, 0, 1, 2);
    grid->addWidget(deleteQrm_, 2, 0, 1, 2);
    grid->addWidget(group, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
}

void ZipFilePage::Fill() {
    // An encoding index outside the list selects nothing, and ReadBack then leaves the stored
    // number as it is.
    FillList(*encode_, kStrEncodings, settings_.UnzipEncode);
    // Any value but 0 shows as ticked, and ReadBack writes a tick as 1, so a stored 2 comes back
    // as 1.
    autoDelete_->setChecked(settings_.AutoDel != 0);
    deleteQrm_->setChecked(settings_.DelQRM != 0);
    // Needed besides the connection: toggled fires only on a change, and a box that starts
    // unticked and stays so would leave the second one enabled.
    deleteQrm_->setEnabled(settings_.AutoDel != 0);
    ShowFolder();
}

void ZipFilePage::ShowFolder() {
    folder_->setText(QString::fromStdString(settings_.UnzipPath));
    folder_->setToolTip(folder_->text());
}

void ZipFilePage::ReadBack() {
    ReadIndex(*encode_, settings_.UnzipEncode);
    ReadCheck(*autoDelete_, settings_.AutoDel);
    // Read even while the box is disabled, so the user's earlier choice survives when automatic
    // deletion is turned off.
    ReadCheck(*deleteQrm_, settings_.DelQRM);
}

void ZipFilePage::Browse() {
    FolderBrowserDialog browser(this);
    if (browser.Run() != QDialog::Accepted) return;
    // OK before any folder was clicked chose nothing; an empty folder would unpack books
    // into whatever the working folder happens to be.
    if (browser.resultPath().empty()) return;
    settings_.UnzipPath = browser.resultPath();
    // The label doesn't follow the setting by itself, so text and tip are renewed after the path
    // is stored.
    ShowFolder();
}

}  // namespace ui
