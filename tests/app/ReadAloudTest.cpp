// Read aloud in the real window, through Qt's TextToSpeech and a fake engine plugin that
// logs what it is given (tests/speech-engine): the sentences said in order and language
// for a Chinese novel, a Japanese book with ruby and an English EPUB; the page turned as
// the speech passes it; pause, stop and the steps; speech stopped by a close, and the book
// reopened where listening stopped.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

#include "book/EncodedText.h"
#include "codec/Units.h"
#include "platform/Utf.h"
#include "resources/CommandIds.h"
#include "settings/ReaderSettings.h"
#include "speech/SpeechPlanner.h"
#include "support/AppFixture.h"
#include "support/CjkProse.h"
#include "support/EpubWriter.h"
#include "platform/qt/ModalRunner.h"
#include "ui/SettingsSheet.h"
#include "ui/SpeechPage.h"

namespace {

using namespace resources;
using speech::ReadAloud;
using testing_support::AppFixture;

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

// One text given to the engine.
struct Said {
    std::string locale;
    std::string voice;
    double rate = 0;
    std::string text;
};

class ReadAloudTest : public AppFixture {
protected:
    void SetUp() override {
#ifndef QUIREL_FAKE_TTS_DIR
        GTEST_SKIP() << "built without Qt's TextToSpeech (qt6-speech-dev)";
#endif
        AppFixture::SetUp();
        log_ = dir_.File("speech.log");
        setenv("QUIREL_FAKE_TTS_LOG", log_.c_str(), 1);
        setenv("QUIREL_FAKE_TTS_MS_PER_UNIT", "1", 1);
        unsetenv("QUIREL_FAKE_TTS_FAIL");
    }

    void Open(const std::string& path) {
        Settings().LastFile = path;
        StartWindow();
        ASSERT_TRUE(window_->bookLoaded());
    }
    void OpenEpub(const std::string& language, std::vector<epub_testing::EpubChapter> chapters) {
        epub_testing::EpubFixture fixture;
        fixture.language = language;
        fixture.chapters = std::move(chapters);
        const std::string path = dir_.File("Documents/book.epub");
        ASSERT_TRUE(epub_testing::WriteEpub(path, fixture));
        Open(path);
    }

    // Each line of the engine's log: a text said, or "stop".
    std::vector<std::string> Lines() const {
        QFile file(QString::fromStdString(log_));
        if (!file.open(QIODevice::ReadOnly)) return {};
        std::vector<std::string> lines;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty()) lines.push_back(line.toStdString());
        return lines;
    }
    std::vector<Said> SaidTexts() const {
        std::vector<Said> said;
        for (const std::string& line : Lines()) {
            const QStringList fields = QString::fromStdString(line).split('\t');
            if (fields.size() == 4)
                said.push_back({fields[0].toStdString(), fields[1].toStdString(), fields[2].toDouble(),
                                fields[3].toStdString()});
        }
        return said;
    }
    // Waits until the engine was given `count` texts or reading stopped.
    bool WaitForSaid(std::size_t count) {
        return QTest::qWaitFor([&] { return SaidTexts().size() >= count || !Reading(); }, 20000) &&
               SaidTexts().size() >= count;
    }
    bool WaitUntilStopped() { return QTest::qWaitFor([&] { return !Reading(); }, 30000); }
    ReadAloud::State State() const {
        return window_->readAloud() ? window_->readAloud()->state() : ReadAloud::State::kStopped;
    }
    bool Reading() const { return State() != ReadAloud::State::kStopped; }
    std::int32_t Page() const { return window_->pageLayout().currentPage(); }
    std::uint32_t PageStart() const { return window_->pageLayout().pages().PageStart(Page()); }
    std::uint32_t PageEnd() const { return window_->pageLayout().pages().PageEnd(Page()); }
    bool ButtonChecked() const { return window_->ActionsFor(kCmdReadAloud).back()->isChecked(); }

    // The words of each sentence the planner cuts from `from` of the window's text.
    std::vector<std::string> Planned(std::uint32_t from, std::size_t count) const {
        const std::span<const char16_t> text = window_->Text();
        const speech::SpeechPlanner planner({text.data(), text.size()}, "");
        std::vector<std::string> words;
        while (words.size() < count) {
            const auto sentence = planner.SentenceFrom(from);
            if (!sentence) break;
            words.push_back(platform::Utf16ToUtf8(sentence->say));
            from = sentence->end;
        }
        return words;
    }

    std::string log_;
};

std::string Repeated(const std::u16string& paragraph, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += platform::Utf16ToUtf8(paragraph);
    return text;
}

// A Chinese novel in GB: said sentence by sentence in Mandarin, by the voice filed under no
// language, the page following the speech.
TEST_F(ReadAloudTest, AChineseNovelIsSaidInMandarinAndThePagesFollow) {
    Settings().Encode = codec::kGb;
    const std::string gb = book_test::Encoded(Repeated(testing_support::kSimplifiedProse, 6), "GB2312");
    ASSERT_FALSE(gb.empty());
    Open(WriteBook("novel.txt", gb));
    ASSERT_GT(window_->pageLayout().pageCount(), 1);
    const std::vector<std::string> planned = Planned(0, 1000);

    window_->OnCommand(kCmdReadAloud);
    EXPECT_TRUE(ButtonChecked());
    // While a sentence is said its page is on screen: the page turned as the speech left it.
    std::int32_t lastPage = Page();
    int turns = 0;
    QTest::qWaitFor([&] {
        if (const auto& sentence = window_->readAloud()->sentence(); sentence && Reading()) {
            EXPECT_GE(sentence->start, PageStart());
            EXPECT_LT(sentence->start, PageEnd());
        }
        if (Page() != lastPage) ++turns, lastPage = Page();
        return !Reading();
    }, 60000);
    EXPECT_FALSE(Reading()) << "the speech ends with the book";
    EXPECT_GE(turns, 1);
    EXPECT_FALSE(ButtonChecked());

    const std::vector<Said> said = SaidTexts();
    ASSERT_EQ(said.size(), planned.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_EQ(said[i].text, planned[i]) << i;
        EXPECT_EQ(said[i].voice, "Chinese (Mandarin, latin as Pinyin)") << i;
    }
    EXPECT_EQ(said.front().text, "我们在山脚下的小镇住了三年。");
}

// A Japanese book: the book's ruby readings stand for their bases, MeCab reads the other
// ideographs, and the Japanese voice says it.
TEST_F(ReadAloudTest, AJapaneseBookIsSaidInKanaWithItsOwnReadings) {
    OpenEpub("ja", {{"one.xhtml",
                     "<p><ruby>駅前<rt>えきまえ</rt></ruby>の小さな本屋は、朝の九時に店を開ける。"
                     "<ruby>店主<rt>てんしゅ</rt></ruby>は老人だ。</p><p>I like it.</p>",
                     "One"}});
    window_->OnCommand(kCmdReadAloud);
    ASSERT_TRUE(WaitUntilStopped());
    const std::vector<Said> said = SaidTexts();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0].locale, "ja_JP");
    EXPECT_EQ(said[0].voice, "Japanese");
    EXPECT_EQ(said[0].text, "えきまえのちいさなほんやは、あさのきゅうじにみせをあける。");
    EXPECT_EQ(said[1].text, "てんしゅはろうじんだ。");
    EXPECT_EQ(said[2].locale, "en_US");
    EXPECT_EQ(said[2].text, "I like it.");
}

// An English EPUB: on across chapters, in order; Space pauses and plays the kept sentence
// again, the steps go to the next and previous sentence, Escape stops.
TEST_F(ReadAloudTest, AnEnglishEpubGoesOnAcrossChaptersAndTheKeysWork) {
    OpenEpub("en", {{"one.xhtml", "<p>First one. Second one.</p>", "One"},
                    {"two.xhtml", "<p>Third one.</p>", "Two"}});
    window_->OnCommand(kCmdReadAloud);
    ASSERT_TRUE(WaitUntilStopped());
    std::vector<std::string> texts;
    for (const Said& s : SaidTexts()) texts.push_back(s.locale + " " + s.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"en_US First one.", "en_US Second one.", "en_US Third one."}));
    EXPECT_EQ(window_->document().currentChapter, 1u);

    // Slow enough that each key lands while its sentence is said.
    setenv("QUIREL_FAKE_TTS_MS_PER_UNIT", "1000", 1);
    QFile::remove(QString::fromStdString(log_));
    window_->OnCommand(kCmdPrevPage);
    ASSERT_EQ(window_->document().currentChapter, 0u);
    window_->OnCommand(kCmdReadAloud);
    QTest::keyClick(window_.get(), Qt::Key_Space);
    EXPECT_EQ(State(), ReadAloud::State::kPaused);
    EXPECT_EQ(Page(), window_->pageLayout().currentPage()) << "Space pauses, it turns no page";
    QTest::keyClick(window_.get(), Qt::Key_Space);
    window_->OnCommand(kCmdNextSentence);
    window_->OnCommand(kCmdPrevSentence);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_EQ(State(), ReadAloud::State::kStopped);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "en_US\tEnglish (America)\t0\tFirst one.", "stop",
                           "en_US\tEnglish (America)\t0\tFirst one.", "stop",
                           "en_US\tEnglish (America)\t0\tSecond one.", "stop",
                           "en_US\tEnglish (America)\t0\tFirst one.", "stop"}));
}

// Closing the book stops the speech; the side file keeps the page of the sentence last
// said, and play there starts on that page.
TEST_F(ReadAloudTest, ACloseStopsTheSpeechAndTheBookReopensWhereItStopped) {
    std::string body;
    for (int i = 0; i < 60; ++i) body += "<p>Sentence number " + std::to_string(i) + " is here.</p>";
    OpenEpub("en", {{"one.xhtml", body, "One"}});
    window_->OnCommand(kCmdReadAloud);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page() >= 1; }, 30000));
    const std::uint32_t place = PageStart();
    window_->OnCommand(kCmdOk);
    EXPECT_FALSE(window_->bookLoaded());
    EXPECT_EQ(State(), ReadAloud::State::kStopped);
    const std::size_t linesAtClose = Lines().size();
    EXPECT_EQ(Lines().back(), "stop");
    QTest::qWait(200);
    EXPECT_EQ(Lines().size(), linesAtClose) << "nothing is said after the close";

    window_->Shutdown();
    QFile::remove(QString::fromStdString(log_));
    Open(dir_.File("Documents/book.epub"));
    EXPECT_EQ(PageStart(), place);
    window_->OnCommand(kCmdReadAloud);
    ASSERT_TRUE(WaitForSaid(1));
    EXPECT_EQ(SaidTexts().front().text, Planned(place, 1).front());
    window_->OnCommand(kCmdStopReading);
}

// The Read Aloud page lists the voices that read each language; the voice and rate chosen
// there are what the language is read in, and the page shows them again.
TEST_F(ReadAloudTest, TheVoiceAndRateChosenForALanguageAreTheOnesItIsReadIn) {
    OpenEpub("zh", {{"one.xhtml", "<p>我们走吧。Let us go.</p>", "One"}});
    std::vector<std::string> offered;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
        if (!sheet) return int(QDialog::Rejected);
        sheet->findChild<QTabWidget*>("settingsPages")->setCurrentWidget(sheet->Speech());
        QComboBox* chinese = sheet->Speech()->VoiceList("zh");
        for (int i = 0; i < chinese->count(); ++i) offered.push_back(chinese->itemText(i).toStdString());
        chinese->setCurrentIndex(chinese->findText("Chinese (Mandarin, latin as English)"));
        sheet->Speech()->RateBox("zh")->setValue(-30);
        sheet->Speech()->RateBox("*")->setValue(20);
        return int(QDialog::Accepted);
    });
    window_->OnCommand(kCmdSetting);
    EXPECT_EQ(offered, (std::vector<std::string>{"The engine's choice", "Chinese (Mandarin, latin as Pinyin)",
                                                 "Chinese (Mandarin, latin as English)"}));
    EXPECT_EQ(Settings().SpeechVoices, "zh=Chinese (Mandarin, latin as English)");
    EXPECT_EQ(Settings().SpeechRates, "*=20;zh=-30");

    window_->OnCommand(kCmdReadAloud);
    ASSERT_TRUE(WaitUntilStopped());
    const std::vector<Said> said = SaidTexts();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].voice, "Chinese (Mandarin, latin as English)");
    EXPECT_DOUBLE_EQ(said[0].rate, -0.3);
    EXPECT_EQ(said[1].voice, "English (America)");
    EXPECT_DOUBLE_EQ(said[1].rate, 0.2) << "English is among the other languages";

    std::string shownVoice;
    int shownRate = 0;
    platform::qt::SetModalHook([&](QDialog& dialog) {
        auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
        if (!sheet) return int(QDialog::Rejected);
        sheet->findChild<QTabWidget*>("settingsPages")->setCurrentWidget(sheet->Speech());
        shownVoice = sheet->Speech()->VoiceList("zh")->currentText().toStdString();
        shownRate = sheet->Speech()->RateBox("zh")->value();
        return int(QDialog::Rejected);
    });
    window_->OnCommand(kCmdSetting);
    EXPECT_EQ(shownVoice, "Chinese (Mandarin, latin as English)");
    EXPECT_EQ(shownRate, -30);
    platform::qt::SetModalHook([this](QDialog& dialog) { return AnswerDialog(dialog); });
}

// No voice for the language, and no engine at all: the reader says so, naming the packages.
TEST_F(ReadAloudTest, AMissingVoiceOrEngineIsSaidWithThePackagesToInstall) {
    OpenEpub("ko", {{"one.xhtml", "<p>좋아요. 괜찮아요.</p>", "One"}});
    window_->OnCommand(kCmdReadAloud);
    EXPECT_FALSE(Reading());
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_NE(Dialogs()[0].find("한국어"), std::string::npos) << Dialogs()[0];
    EXPECT_NE(Dialogs()[0].find("speech-dispatcher-espeak-ng"), std::string::npos);
    EXPECT_TRUE(SaidTexts().empty());

    window_.reset();
    setenv("QUIREL_FAKE_TTS_FAIL", "1", 1);
    StartWindow();
    window_->OnCommand(kCmdReadAloud);
    ASSERT_EQ(Dialogs().size(), 2u);
    EXPECT_NE(Dialogs()[1].find("qt6-speech-speechd-plugin"), std::string::npos) << Dialogs()[1];
    EXPECT_TRUE(window_->ActionsFor(kCmdReadAloud).front()->isEnabled()) << "the action stays";
    EXPECT_FALSE(ButtonChecked());
}

}  // namespace

namespace {

// A build without Qt's TextToSpeech keeps Read Aloud, which says what to install.
class ReadAloudWithoutSpeechTest : public testing_support::AppFixture {};

TEST_F(ReadAloudWithoutSpeechTest, ReadAloudSaysWhichPackagesToInstall) {
#ifdef QUIREL_HAVE_SPEECH
    GTEST_SKIP() << "built with TextToSpeech: ReadAloudTest says it through an engine that fails";
#endif
    Settings().LastFile = WriteBook("plain.txt", "One sentence. Another one.\n");
    StartWindow();
    ASSERT_TRUE(window_->bookLoaded());
    EXPECT_TRUE(window_->ActionsFor(kCmdReadAloud).front()->isEnabled());
    window_->OnCommand(kCmdReadAloud);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_NE(Dialogs()[0].find("qt6-speech-speechd-plugin"), std::string::npos) << Dialogs()[0];
    EXPECT_EQ(window_->readAloud(), nullptr);
}

}  // namespace
