#pragma once
// The Page page: the margins and the longest line of a chapter book's page, the two-page
// spread, and whether text and packaged books take that page too. Read back when the sheet
// closes.

#include "settings/ReaderSettings.h"
#include "ui/SettingsPage.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace ui {

class PageSetupPage : public SettingsPage {
    Q_OBJECT
public:
    // `settings` is borrowed for the page's life.
    PageSetupPage(settings::ReaderSettings& settings, QWidget* parent);

    QDoubleSpinBox* MarginBox() const { return margin_; }
    QSpinBox* LineLengthBox() const { return lineLength_; }
    QLabel* IdeographLine() const { return ideographs_; }
    QCheckBox* TwoPagesBox() const { return twoPages_; }
    QCheckBox* TextBookPageBox() const { return textBookPage_; }

protected:
    void Fill() override;
    void ReadBack() override;

private:
    void ShowIdeographs(int characters);

    settings::ReaderSettings& settings_;
    QDoubleSpinBox* margin_ = nullptr;
    QSpinBox* lineLength_ = nullptr;
    QLabel* ideographs_ = nullptr;
    QCheckBox* twoPages_ = nullptr;
    QCheckBox* textBookPage_ = nullptr;
};

}  // namespace ui
