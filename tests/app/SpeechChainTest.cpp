// The whole chain read aloud speaks through on Debian: the planner's Chinese, Japanese (in
// MeCab's kana) and English sentences, said by the reader's engine through Qt's
// speech-dispatcher plugin to a speech-dispatcher of the test's own, whose espeak-ng module
// plays into ALSA's file plugin; sox says each sentence's sound is no silence. The server
// runs with a configuration and a home of its own, so the user's is never touched.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/qt/QtSpeechEngine.h"
#include "speech/MecabKana.h"
#include "speech/SpeechPlanner.h"
#include "support/TempDir.h"

#ifdef QUIREL_HAVE_SPEECH
#include <QTextToSpeech>
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* kEspeakModule = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng";

// What of the chain is missing here; empty when all of it is installed.
std::string MissingPart() {
#ifndef QUIREL_HAVE_SPEECH
    return "the reader is built without Qt's TextToSpeech (qt6-speech-dev)";
#else
    if (QStandardPaths::findExecutable("speech-dispatcher").isEmpty()) return "speech-dispatcher is not installed";
    if (!fs::exists(kEspeakModule)) return "speech-dispatcher-espeak-ng is not installed";
    if (QStandardPaths::findExecutable("sox").isEmpty()) return "sox is not installed";
    if (!QTextToSpeech::availableEngines().contains("speechd"))
        return "Qt's speech-dispatcher plugin is not installed (qt6-speech-speechd-plugin)";
    return {};
#endif
}

// A speech-dispatcher of the test's own whose sound goes, as raw samples, to files named
// after their rate, channels and bits.
class PrivateSpeechServer {
public:
    explicit PrivateSpeechServer(const testing_support::TempDir& dir)
        : conf_(dir.File("conf")), home_(dir.File("home")), socket_(dir.File("speechd.sock")),
          sound_(dir.File("sound")) {
        fs::copy("/etc/speech-dispatcher", conf_, fs::copy_options::recursive);
        std::ofstream(conf_ + "/speechd.conf", std::ios::app)
            << "AudioOutputMethod \"alsa\"\nAudioALSADevice \"default\"\n";
        fs::create_directories(home_);
        fs::create_directories(sound_);
        fs::create_directories(dir.File("log"));
        std::ofstream(home_ + "/.asoundrc")
            << "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"|cat >> " << sound_
            << "/%r-%c-%b.raw\"\n  format \"raw\"\n}\n";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString(home_));
        server_.setProcessEnvironment(env);
        // To a file: a pipe nobody drains while the test waits on the server would stall it.
        server_.setStandardOutputFile(QString::fromStdString(dir.File("log/server.out")));
        server_.setStandardErrorFile(QString::fromStdString(dir.File("log/server.out")), QIODevice::Append);
        server_.start("speech-dispatcher",
                      {"-s", "-t", "60", "-C", QString::fromStdString(conf_), "-c", "unix_socket",
                       "-S", QString::fromStdString(socket_), "-P", QString::fromStdString(dir.File("speechd.pid")),
                       "-L", QString::fromStdString(dir.File("log"))});
    }
    ~PrivateSpeechServer() {
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(1000);
    }
    bool Ready() {
        return QTest::qWaitFor([&] { return fs::exists(socket_); }, 10000);
    }
    std::string Address() const { return "unix_socket:" + socket_; }
    // The file the sound went to, and its samples' rate, channels and bits; none before any.
    std::optional<fs::path> SoundFile() const {
        for (const auto& entry : fs::directory_iterator(sound_)) return entry.path();
        return std::nullopt;
    }

private:
    std::string conf_, home_, socket_, sound_;
    QProcess server_;
};

struct Loudness {
    double seconds = 0;
    double rms = 0;
};

// sox's account of bytes [from, to) of the raw sound file `raw` ("22050-1-16.raw").
Loudness Measure(const fs::path& raw, std::uintmax_t from, std::uintmax_t to, const std::string& part) {
    std::ifstream in(raw, std::ios::binary);
    std::string bytes(to - from, '\0');
    in.seekg(static_cast<std::streamoff>(from));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(part, std::ios::binary).write(bytes.data(), in.gcount());
    const QStringList format = QString::fromStdString(raw.stem().string()).split('-');
    QProcess sox;
    sox.start("sox", {"-t", "raw", "-r", format.value(0), "-c", format.value(1), "-b", format.value(2),
                      "-e", "signed", QString::fromStdString(part), "-n", "stat"});
    sox.waitForFinished(10000);
    Loudness loudness;
    for (const QString& line : QString::fromUtf8(sox.readAllStandardError()).split('\n')) {
        const QString value = line.section(':', 1).trimmed();
        if (line.startsWith("Length (seconds)")) loudness.seconds = value.toDouble();
        if (line.startsWith("RMS     amplitude")) loudness.rms = value.toDouble();
    }
    return loudness;
}

TEST(SpeechChain, ChineseJapaneseAndEnglishAreSaidThroughSpeechDispatcher) {
    if (const std::string missing = MissingPart(); !missing.empty()) GTEST_SKIP() << missing;
    testing_support::TempDir dir;
    PrivateSpeechServer server(dir);
    ASSERT_TRUE(server.Ready()) << "the test's speech-dispatcher did not start";
    setenv("SPEECHD_ADDRESS", server.Address().c_str(), 1);
    QString why;
    const std::unique_ptr<platform::qt::QtSpeechEngine> engine = platform::qt::QtSpeechEngine::Create(why, "speechd");
    ASSERT_TRUE(engine) << why.toStdString();
    const std::unique_ptr<speech::MecabKana> kana = speech::MecabKana::Open();

    const std::u16string text = u"我们在山脚下的小镇住了三年。駅前の小さな本屋は、朝の九時に店を開ける。"
                                u"The small bookshop opens at nine.";
    const speech::SpeechPlanner planner(text, "", kana.get());
    std::uintmax_t soundBefore = 0;
    std::vector<std::string> langs;
    for (auto sentence = planner.SentenceFrom(0); sentence; sentence = planner.SentenceFrom(sentence->end)) {
        langs.push_back(sentence->lang);
        QSignalSpy spoken(engine.get(), &platform::qt::QtSpeechEngine::spoken);
        ASSERT_TRUE(engine->Say(sentence->lang, sentence->say)) << "no voice for " << sentence->lang;
        ASSERT_TRUE(spoken.wait(30000)) << sentence->lang << " was not said";
        // The sound reaches the file through a pipe: it is all there once it stops growing.
        std::optional<fs::path> file;
        std::uintmax_t size = 0;
        QTest::qWaitFor([&] {
            file = server.SoundFile();
            const std::uintmax_t now = file ? fs::file_size(*file) : 0;
            const bool settled = now > soundBefore && now == size;
            size = now;
            return settled;
        }, 5000);
        ASSERT_TRUE(file) << "no sound came out for " << sentence->lang;
        const Loudness loudness = Measure(*file, soundBefore, size, dir.File(sentence->lang + ".raw"));
        EXPECT_GT(loudness.seconds, 0.5) << sentence->lang;
        EXPECT_GT(loudness.rms, 0.02) << sentence->lang << ": silence";
        soundBefore = size;
    }
    EXPECT_EQ(langs, (std::vector<std::string>{"zh", "ja", "en"}));
    unsetenv("SPEECHD_ADDRESS");
}

}  // namespace
