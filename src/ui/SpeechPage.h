#pragma once
// The Read Aloud page: the voice and the rate each language is read in (Chinese, Japanese,
// Korean, English), and the rate of every other language, which the engine gives its own
// voice. The engine is asked for its voices when the page is first shown.

#include <array>
#include <memory>
#include <string_view>

#include "settings/ReaderSettings.h"
#include "ui/SettingsPage.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace platform::qt {
class QtSpeechEngine;
}

namespace ui {

class SpeechPage : public SettingsPage {
    Q_OBJECT
public:
    // `settings` is borrowed for the page's life.
    SpeechPage(settings::ReaderSettings& settings, QWidget* parent);
    ~SpeechPage() override;

    // The row of `lang` ("zh", "ja", "ko", "en", or "*" for every other language); null for
    // a language without a row.
    QComboBox* VoiceList(std::string_view lang) const;
    QSpinBox* RateBox(std::string_view lang) const;

protected:
    void Fill() override;
    void ReadBack() override;

private:
    struct Row {
        std::string_view lang;
        QComboBox* voice = nullptr;
        QSpinBox* rate = nullptr;
    };
    const Row* RowOf(std::string_view lang) const;

    settings::ReaderSettings& settings_;
    std::array<Row, 5> rows_{};
    QLabel* noEngine_ = nullptr;
    std::unique_ptr<platform::qt::QtSpeechEngine> engine_;
};

}  // namespace ui
