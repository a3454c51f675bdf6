// A speech engine for the tests, loaded by Qt as any engine plugin is: it keeps a line for
// each text it is given (the locale, voice and rate in force, the text) in the file that
// QUIREL_FAKE_TTS_LOG names and "says" each at a fixed rate, QUIREL_FAKE_TTS_MS_PER_UNIT
// milliseconds a unit (default 2). Its voices are filed as speech-dispatcher's espeak-ng
// module files them: Mandarin under no language. QUIREL_FAKE_TTS_FAIL makes it fail to
// start, as an engine without its server does.

#include <QFile>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QTimer>
#include <QVoice>

namespace {

struct FakeVoice {
    const char* name;
    const char* locale;
};
constexpr FakeVoice kVoices[] = {
    {"English (America)", "en_US"},
    {"Japanese", "ja_JP"},
    {"Chinese (Mandarin, latin as English)", "C"},
    {"Chinese (Mandarin, latin as Pinyin)", "C"},
};

class FakeEngine : public QTextToSpeechEngine {
    Q_OBJECT
public:
    explicit FakeEngine(QObject* parent) : QTextToSpeechEngine(parent) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { SetState(QTextToSpeech::Ready); });
        voice_ = VoicesOf(QLocale(QLocale::English, QLocale::UnitedStates)).value(0);
    }

    QList<QLocale> availableLocales() const override {
        return {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Japanese, QLocale::Japan),
                QLocale::c()};
    }
    QList<QVoice> availableVoices() const override { return VoicesOf(locale_); }

    void say(const QString& text) override {
        Log(locale_.name() + '\t' + voice_.name() + '\t' + QString::number(rate_) + '\t' + text);
        SetState(QTextToSpeech::Speaking);
        timer_.start(static_cast<int>(text.size() * MsPerUnit()));
    }
    void stop(QTextToSpeech::BoundaryHint) override { Halt("stop"); }
    void pause(QTextToSpeech::BoundaryHint) override { Halt("pause"); }
    void resume() override {}

    double rate() const override { return rate_; }
    bool setRate(double rate) override { rate_ = rate; return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override {
        if (!availableLocales().contains(locale)) return false;
        locale_ = locale;
        voice_ = VoicesOf(locale).value(0);
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return voice_; }
    bool setVoice(const QVoice& voice) override {
        if (!VoicesOf(locale_).contains(voice)) return false;
        voice_ = voice;
        return true;
    }
    QTextToSpeech::State state() const override { return state_; }
    QTextToSpeech::ErrorReason errorReason() const override { return QTextToSpeech::ErrorReason::NoError; }
    QString errorString() const override { return {}; }

private:
    static QList<QVoice> VoicesOf(const QLocale& locale) {
        QList<QVoice> voices;
        for (const FakeVoice& v : kVoices)
            if (QLocale(QString::fromLatin1(v.locale)) == locale)
                voices.append(createVoice(QString::fromUtf8(v.name), locale, QVoice::Male, QVoice::Adult, {}));
        return voices;
    }
    static double MsPerUnit() {
        bool ok = false;
        const double ms = qEnvironmentVariable("QUIREL_FAKE_TTS_MS_PER_UNIT").toDouble(&ok);
        return ok ? ms : 2;
    }
    static void Log(const QString& line) {
        QFile file(qEnvironmentVariable("QUIREL_FAKE_TTS_LOG"));
        if (file.fileName().isEmpty() || !file.open(QIODevice::Append)) return;
        file.write((line + '\n').toUtf8());
    }
    void Halt(const char* what) {
        Log(QString::fromLatin1(what));
        timer_.stop();
        SetState(QTextToSpeech::Ready);
    }
    void SetState(QTextToSpeech::State state) {
        if (state == state_) return;
        state_ = state;
        emit stateChanged(state);
    }

    QTimer timer_;
    QLocale locale_{QLocale::English, QLocale::UnitedStates};
    QVoice voice_;
    double rate_ = 0;
    QTextToSpeech::State state_ = QTextToSpeech::Ready;
};

class FakePlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "fake.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString* errorString) const override {
        if (qEnvironmentVariableIsSet("QUIREL_FAKE_TTS_FAIL")) {
            if (errorString) *errorString = QStringLiteral("the fake speech server is not running");
            return nullptr;
        }
        return new FakeEngine(parent);
    }
};

}  // namespace

#include "FakeSpeechEngine.moc"
