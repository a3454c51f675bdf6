#include "ui/SpeechPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <map>

#include "platform/qt/QtSpeechEngine.h"
#include "resources/SpeechTexts.h"
#include "speech/VoicePreferences.h"
#include "ui/AccessibleNames.h"
#include "ui/UiText.h"

namespace ui {
namespace {

using namespace resources;

constexpr std::array<std::string_view, 5> kLanguages = {"zh", "ja", "ko", "en", speech::kOtherLanguages};

// A language's name as its readers write it ("中文", "日本語").
QString LanguageName(std::string_view lang) {
    if (lang == speech::kOtherLanguages) return UiText(kTextSpeechOtherLanguages);
    return QLocale(QString::fromLatin1(lang.data(), static_cast<int>(lang.size()))).nativeLanguageName();
}

}  // namespace

SpeechPage::SpeechPage(settings::ReaderSettings& settings, QWidget* parent)
    : SettingsPage(parent), settings_(settings) {
    setObjectName("speechPage");
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label(kTextSpeechVoice), 0, 1);
    grid->addWidget(Label(kTextSpeechRate), 0, 2);
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        Row& row = rows_[i];
        row.lang = kLanguages[i];
        row.voice = new QComboBox(this);
        row.voice->setObjectName(QString("voice-") + QString::fromLatin1(row.lang.data(), int(row.lang.size())));
        row.rate = new QSpinBox(this);
        row.rate->setObjectName(QString("rate-") + QString::fromLatin1(row.lang.data(), int(row.lang.size())));
        row.rate->setRange(-100, 100);
        row.rate->setSuffix(" %");
        const int line = static_cast<int>(i) + 1;
        // The language's name labels its voice list, and names its rate box with the column's.
        auto* language = new QLabel(LanguageName(row.lang), this);
        NameByLabel(*language, *row.voice);
        row.rate->setAccessibleName(LanguageName(row.lang) + QStringLiteral(", ") + UiText(kTextSpeechRate));
        grid->addWidget(language, line, 0);
        grid->addWidget(row.voice, line, 1);
        grid->addWidget(row.rate, line, 2);
    }
    noEngine_ = new QLabel(UiText(kTextSpeechNoEngine), this);
    noEngine_->setObjectName("noSpeechEngine");
    noEngine_->hide();
    grid->addWidget(noEngine_, static_cast<int>(kLanguages.size()) + 1, 0, 1, 3);
    grid->setRowStretch(static_cast<int>(kLanguages.size()) + 2, 1);
    grid->setColumnStretch(1, 1);
}

SpeechPage::~SpeechPage() = default;

const SpeechPage::Row* SpeechPage::RowOf(std::string_view lang) const {
    for (const Row& row : rows_)
        if (row.lang == lang) return &row;
    return nullptr;
}

QComboBox* SpeechPage::VoiceList(std::string_view lang) const {
    const Row* row = RowOf(lang);
    return row ? row->voice : nullptr;
}

QSpinBox* SpeechPage::RateBox(std::string_view lang) const {
    const Row* row = RowOf(lang);
    return row ? row->rate : nullptr;
}

void SpeechPage::Fill() {
    QString why;
    engine_ = platform::qt::QtSpeechEngine::Create(why);
    noEngine_->setVisible(!engine_);
    const std::map<std::string, speech::LanguageVoice> preferences =
        speech::ParseVoicePreferences(settings_.SpeechVoices, settings_.SpeechRates);
    for (const Row& row : rows_) {
        const speech::LanguageVoice kept = speech::PreferenceFor(preferences, row.lang);
        row.rate->setValue(kept.rate);
        row.voice->addItem(UiText(kTextSpeechEnginesChoice), QString());
        // Every other language is read in the voice the engine has for it.
        if (!engine_ || row.lang == speech::kOtherLanguages) {
            row.voice->setEnabled(false);
            continue;
        }
        const auto& voices = engine_->Voices();
        for (std::size_t index : speech::VoicesFor(voices, row.lang)) {
            const QString name = QString::fromStdString(voices[index].name);
            row.voice->addItem(name, name);
        }
        const int chosen = row.voice->findData(QString::fromStdString(kept.voice));
        row.voice->setCurrentIndex(chosen < 0 ? 0 : chosen);
    }
}

void SpeechPage::ReadBack() {
    std::map<std::string, speech::LanguageVoice> preferences =
        speech::ParseVoicePreferences(settings_.SpeechVoices, settings_.SpeechRates);
    for (const Row& row : rows_) {
        speech::LanguageVoice& kept = preferences[std::string(row.lang)];
        // A voice list the engine could not fill keeps the voice chosen before.
        if (row.voice->count() > 1 || row.lang == speech::kOtherLanguages)
            kept.voice = row.voice->currentData().toString().toStdString();
        kept.rate = row.rate->value();
    }
    speech::FormatVoicePreferences(preferences, settings_.SpeechVoices, settings_.SpeechRates);
}

}  // namespace ui
