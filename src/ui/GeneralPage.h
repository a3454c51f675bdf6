#pragma once
// The General page: encoding, font size and family, line and character spacing, text and
// background colours, the orientation and the interface's language. Spacing steps and
// colours take effect in the settings at once; the lists, the orientation and the language
// are read back when the sheet closes.

#include <array>

#include "settings/ReaderSettings.h"
#include "ui/SettingsPage.h"

class QComboBox;
class QRadioButton;

namespace ui {

class ColorSwatch;
class InterfaceLanguageField;
class NumberField;

class GeneralPage : public SettingsPage {
    Q_OBJECT
public:
    // `settings` is borrowed for the page's life.
    GeneralPage(settings::ReaderSettings& settings, QWidget* parent);

    QComboBox* EncodeList() const { return encode_; }
    QComboBox* FontSizeList() const { return fontSize_; }
    QComboBox* FontTypeList() const { return fontType_; }
    NumberField* LineSpaceField() const { return lineSpace_; }
    NumberField* CharSpaceField() const { return charSpace_; }
    ColorSwatch* FontColorSwatch() const { return fontColor_; }
    ColorSwatch* BackgroundSwatch() const { return background_; }
    // Portrait, vertical writing, landscape: Display 0, 1, 2.
    QRadioButton* OrientationButton(int display) const { return orientation_.at(display); }
    InterfaceLanguageField* InterfaceLanguage() const { return interfaceLanguage_; }

protected:
    void Fill() override;
    void ReadBack() override;

private:
    QWidget* BuildOrientationGroup();
    void FillFontTypes();

    settings::ReaderSettings& settings_;
    QComboBox* encode_ = nullptr;
    QComboBox* fontSize_ = nullptr;
    QComboBox* fontType_ = nullptr;
    NumberField* lineSpace_ = nullptr;
    NumberField* charSpace_ = nullptr;
    ColorSwatch* fontColor_ = nullptr;
    ColorSwatch* background_ = nullptr;
    std::array<QRadioButton*, 3> orientation_{};
    InterfaceLanguageField* interfaceLanguage_ = nullptr;
    // The entry selected for a FontName the system does not list; while it stays selected
    // the stored name is kept.
    int standInFamily_ = -1;
};

}  // namespace ui
