#pragma once
// The Advanced page: the text and reading options, the automatic-scroll period and the
// link, name-tag and highlight colours. Colours take effect at once; the check boxes and
// the period are read back when the sheet closes.

#include <array>
#include <cstdint>

#include "settings/ReaderSettings.h"
#include "ui/SettingsPage.h"

class QCheckBox;

namespace ui {

class ColorSwatch;
class DictionaryField;
class NumberField;

// The automatic-scroll period the box's text stands for: a decimal number from 1 to 1000,
// and 60 for anything else.
std::uint32_t AutoScrollFromText(const QString& text);

class AdvancedPage : public SettingsPage {
    Q_OBJECT
public:
    // `settings` is borrowed for the page's life.
    AdvancedPage(settings::ReaderSettings& settings, QWidget* parent);

    NumberField* AutoScrollField() const { return autoScroll_; }
    DictionaryField* Dictionary() const { return dictionary_; }

protected:
    void Fill() override;
    void ReadBack() override;

private:
    struct CheckOption {
        QCheckBox* box;
        std::uint32_t settings::ReaderSettings::*field;
    };

    settings::ReaderSettings& settings_;
    std::array<CheckOption, 12> checks_{};
    NumberField* autoScroll_ = nullptr;
    DictionaryField* dictionary_ = nullptr;
};

}  // namespace ui
