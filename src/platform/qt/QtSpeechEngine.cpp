#include "platform/qt/QtSpeechEngine.h"

#include "platform/Utf.h"
#include "settings/ReaderSettings.h"
#include "speech/VoicePreferences.h"

#ifdef QUIREL_HAVE_SPEECH
#include <QTextToSpeech>
#include <QVoice>
#endif

namespace platform::qt {

#ifdef QUIREL_HAVE_SPEECH

struct QtSpeechEngine::VoiceList {
    std::vector<QVoice> voices;
    std::vector<QLocale> locales;  // what each is filed under, set before the voice
    std::vector<speech::VoiceEntry> entries;
};

std::unique_ptr<QtSpeechEngine> QtSpeechEngine::Create(QString& why, const QString& engine) {
    if (QTextToSpeech::availableEngines().isEmpty()) return nullptr;
    auto* tts = engine.isEmpty() ? new QTextToSpeech() : new QTextToSpeech(engine);
    if (tts->state() == QTextToSpeech::Error) {
        why = tts->errorString();
        delete tts;
        return nullptr;
    }
    return std::unique_ptr<QtSpeechEngine>(new QtSpeechEngine(tts));
}

QtSpeechEngine::QtSpeechEngine(QTextToSpeech* tts) : tts_(tts) {
    tts_->setParent(this);
    connect(tts_, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { OnStateChanged(static_cast<int>(state)); });
    connect(tts_, &QTextToSpeech::errorOccurred, this,
            [this](QTextToSpeech::ErrorReason, const QString& message) {
                awaiting_ = false;
                emit failed(message);
            });
}

const std::vector<speech::VoiceEntry>& QtSpeechEngine::Voices() {
    if (voices_) return voices_->entries;
    voices_ = std::make_unique<VoiceList>();
    const QLocale before = tts_->locale();
    for (const QLocale& locale : tts_->availableLocales()) {
        tts_->setLocale(locale);
        for (const QVoice& voice : tts_->availableVoices()) {
            voices_->voices.push_back(voice);
            voices_->locales.push_back(locale);
            voices_->entries.push_back({voice.name().toStdString(), voice.locale().name().toStdString()});
        }
    }
    tts_->setLocale(before);
    return voices_->entries;
}

bool QtSpeechEngine::Say(const std::string& lang, const std::u16string& text) {
    const settings::ReaderSettings& settings = settings::ReaderSettings::Instance();
    const speech::LanguageVoice preference = speech::PreferenceFor(
        speech::ParseVoicePreferences(settings.SpeechVoices, settings.SpeechRates), lang);
    const std::optional<std::size_t> chosen = speech::ChooseVoice(Voices(), lang, preference.voice);
    if (!chosen) return false;
    tts_->setLocale(voices_->locales[*chosen]);
    tts_->setVoice(voices_->voices[*chosen]);
    tts_->setRate(preference.rate / 100.0);
    awaiting_ = true;
    heardSpeaking_ = false;
    tts_->say(QString::fromStdU16String(text));
    return true;
}

void QtSpeechEngine::Stop() {
    awaiting_ = false;
    tts_->stop(QTextToSpeech::BoundaryHint::Immediate);
}

// A stop's Ready comes while nothing is awaited, or before the next sentence is begun.
void QtSpeechEngine::OnStateChanged(int state) {
    if (state == QTextToSpeech::Speaking) heardSpeaking_ = true;
    if (state != QTextToSpeech::Ready || !awaiting_ || !heardSpeaking_) return;
    awaiting_ = false;
    emit spoken();
}

#else  // a build without Qt's TextToSpeech

struct QtSpeechEngine::VoiceList {
    std::vector<speech::VoiceEntry> entries;
};

std::unique_ptr<QtSpeechEngine> QtSpeechEngine::Create(QString&, const QString&) { return nullptr; }
QtSpeechEngine::QtSpeechEngine(QTextToSpeech* tts) : tts_(tts) {}
const std::vector<speech::VoiceEntry>& QtSpeechEngine::Voices() {
    static const std::vector<speech::VoiceEntry> none;
    return none;
}
bool QtSpeechEngine::Say(const std::string&, const std::u16string&) { return false; }
void QtSpeechEngine::Stop() {}
void QtSpeechEngine::OnStateChanged(int) {}

#endif

QtSpeechEngine::~QtSpeechEngine() = default;

}  // namespace platform::qt
