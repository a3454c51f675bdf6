#pragma once
// The Zip File page: how member names are decoded, whether the unpacked copy (and its
// side file) is deleted after reading, and the folder members are unpacked into. A folder
// chosen with "..." takes effect at once; the rest is read back when the sheet closes.

#include "settings/ReaderSettings.h"
#include "ui/SettingsPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace ui {

class ZipFilePage : public SettingsPage {
    Q_OBJECT
public:
    // `settings` is borrowed for the page's life.
    ZipFilePage(settings::ReaderSettings& settings, QWidget* parent);

    QComboBox* EncodeList() const { return encode_; }
    QCheckBox* AutoDeleteBox() const { return autoDelete_; }
    QCheckBox* DeleteQrmBox() const { return deleteQrm_; }
    QLabel* FolderLabel() const { return folder_; }
    QPushButton* BrowseButton() const { return browse_; }

protected:
    void Fill() override;
    void ReadBack() override;

private:
    void Browse();
    void ShowFolder();

    settings::ReaderSettings& settings_;
    QComboBox* encode_ = nullptr;
    QCheckBox* autoDelete_ = nullptr;
    QCheckBox* deleteQrm_ = nullptr;
    QLabel* folder_ = nullptr;
    QPushButton* browse_ = nullptr;
};

}  // namespace ui
