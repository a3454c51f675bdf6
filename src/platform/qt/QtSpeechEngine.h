#pragma once
// Read aloud's engine on the desktop: Qt's TextToSpeech (speech-dispatcher on Debian), the
// voice chosen per language by name, since the engine files some languages under none.

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "speech/SpeechEngine.h"
#include "speech/VoiceChoice.h"

class QTextToSpeech;

namespace platform::qt {

class QtSpeechEngine : public QObject, public speech::SpeechEngine {
    Q_OBJECT
public:
    // Qt's engine `engine`, or with none named its default (the installed plugin of highest
    // priority); null, with the reason in `why` when there is one, when this build has no
    // TextToSpeech or Qt finds no engine that starts.
    static std::unique_ptr<QtSpeechEngine> Create(QString& why, const QString& engine = {});
    ~QtSpeechEngine() override;

    // In the voice and at the rate the settings keep for the language (SpeechVoices,
    // SpeechRates), else the voice ChooseVoice picks.
    bool Say(const std::string& lang, const std::u16string& text) override;
    void Stop() override;
    // Every voice of the engine, with the language it is filed under.
    const std::vector<speech::VoiceEntry>& Voices();

signals:
    // The sentence last given to Say is said.
    void spoken();
    // The engine failed; `message` is its own account.
    void failed(const QString& message);

private:
    explicit QtSpeechEngine(QTextToSpeech* tts);
    void OnStateChanged(int state);

    QTextToSpeech* tts_;
    struct VoiceList;
    std::unique_ptr<VoiceList> voices_;
    bool awaiting_ = false;      // a sentence was given and is not said yet
    bool heardSpeaking_ = false;  // the engine has begun it: a Ready now is its end
};

}  // namespace platform::qt
