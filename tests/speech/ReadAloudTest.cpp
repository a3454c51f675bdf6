#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Utf.h"
#include "speech/ReadAloud.h"

namespace {

using speech::ReadAloud;

// An engine that keeps what it is told; the test says when a sentence is done.
class LoggingEngine : public speech::SpeechEngine {
public:
    bool Say(const std::string& lang, const std::u16string& text) override {
        if (lang == mute) return false;
        said.push_back(lang + ":" + platform::Utf16ToUtf8(text));
        return true;
    }
    void Stop() override { ++stops; }
    std::vector<std::string> said;
    std::string mute;  // the language it has no voice for
    int stops = 0;
};

// A book of chapters, the sentence shown as the window shows it.
class Chapters : public speech::ReadAloudHost {
public:
    explicit Chapters(std::vector<std::u16string> texts) : texts_(std::move(texts)) {}
    std::u16string_view TextToRead() override { return texts_[chapter]; }
    std::string LanguageToRead() override { return "en"; }
    bool NextChapterToRead() override {
        if (chapter + 1 >= texts_.size()) return false;
        ++chapter;
        return true;
    }
    void ShowSentence(std::uint32_t start, std::uint32_t end) override {
        shown = platform::Utf16ToUtf8(texts_[chapter].substr(start, end - start));
    }
    void SentenceCleared() override { shown.clear(); }
    void NoVoiceFor(const std::string& lang) override { noVoice = lang; }

    std::size_t chapter = 0;
    std::string shown;
    std::string noVoice;

private:
    std::vector<std::u16string> texts_;
};

constexpr std::uint32_t kWholePage = 1000;

// The engine, the book and reading aloud over them.
struct Listening {
    explicit Listening(std::vector<std::u16string> chapters, std::string mute = {})
        : book(std::move(chapters)) {
        engine.mute = std::move(mute);
    }
    LoggingEngine engine;
    Chapters book;
    ReadAloud reading{engine, book};
};

TEST(ReadAloud, SaysSentenceAfterSentenceAcrossChaptersToTheEnd) {
    Listening l({u"One. Two.", u"\r\n", u"Three."});
    auto& [engine, book, reading] = l;
    reading.PlayPause(0, kWholePage);
    EXPECT_EQ(book.shown, "One.");
    for (int i = 0; i < 3; ++i) reading.SentenceSpoken();
    EXPECT_EQ(engine.said, (std::vector<std::string>{"en:One.", "en:Two.", "en:Three."}));
    EXPECT_EQ(book.chapter, 2u) << "a chapter with nothing to say is passed over";
    EXPECT_EQ(reading.state(), ReadAloud::State::kStopped);
    EXPECT_EQ(book.shown, "");
}

TEST(ReadAloud, PauseKeepsThePlaceAndPlaySaysItAgain) {
    Listening l({u"One. Two. Three."});
    auto& [engine, book, reading] = l;
    reading.PlayPause(0, kWholePage);
    reading.SentenceSpoken();
    reading.PlayPause(0, kWholePage);
    EXPECT_EQ(reading.state(), ReadAloud::State::kPaused);
    EXPECT_EQ(engine.stops, 1);
    EXPECT_EQ(book.shown, "Two.") << "the kept sentence stays shown";
    reading.SentenceSpoken();  // what a stopped engine may still report
    reading.PlayPause(0, kWholePage);
    EXPECT_EQ(engine.said, (std::vector<std::string>{"en:One.", "en:Two.", "en:Two."}));

    // Stopped, the kept sentence is where play starts again while its page is shown; from
    // another page, play starts at that page.
    reading.Stop();
    EXPECT_EQ(book.shown, "");
    reading.PlayPause(0, 6);
    EXPECT_EQ(engine.said.back(), "en:Two.");
    reading.Stop();
    reading.PlayPause(10, kWholePage);
    EXPECT_EQ(engine.said.back(), "en:Three.");
}

TEST(ReadAloud, StepsToTheNextAndPreviousSentence) {
    Listening l({u"One. Two. Three."});
    auto& [engine, book, reading] = l;
    reading.Next();  // nothing while stopped
    EXPECT_TRUE(engine.said.empty());
    reading.PlayPause(0, kWholePage);
    reading.Next();
    reading.Next();
    reading.Previous();
    reading.Previous();
    reading.Previous();  // the first stays the first
    EXPECT_EQ(engine.said, (std::vector<std::string>{"en:One.", "en:Two.", "en:Three.", "en:Two.",
                                                     "en:One.", "en:One."}));
    // Paused, a step moves the kept place and says nothing.
    reading.PlayPause(0, kWholePage);
    reading.Next();
    EXPECT_EQ(book.shown, "Two.");
    EXPECT_EQ(engine.said.size(), 6u);
}

TEST(ReadAloud, StopsWhereNoVoiceSpeaksTheLanguage) {
    Listening l({u"One. 猫がいる。 Two."}, "ja");
    auto& [engine, book, reading] = l;
    reading.PlayPause(0, kWholePage);
    reading.SentenceSpoken();
    EXPECT_EQ(reading.state(), ReadAloud::State::kStopped);
    EXPECT_EQ(book.noVoice, "ja");
    EXPECT_EQ(engine.said, (std::vector<std::string>{"en:One."}));
}

TEST(ReadAloud, ATextReplacedElsewhereStopsAndForgetsThePlace) {
    Listening l({u"One. Two."});
    auto& [engine, book, reading] = l;
    reading.PlayPause(0, kWholePage);
    reading.SentenceSpoken();
    reading.TextReplaced();
    EXPECT_EQ(reading.state(), ReadAloud::State::kStopped);
    EXPECT_FALSE(reading.sentence());
    reading.PlayPause(0, kWholePage);
    EXPECT_EQ(engine.said.back(), "en:One.");
}

}  // namespace
