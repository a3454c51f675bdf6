#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Utf.h"
#include "speech/SpeechPlanner.h"

#include "support/LayoutFixture.h"

namespace {

using speech::SpeechPlanner;
using speech::SpokenSentence;
using testing_support::ChapterLink;
using testing_support::EndLink;

struct Said {
    std::u16string text;  // the units the sentence covers
    std::string lang;
    std::u16string say;
    bool operator==(const Said&) const = default;
};

void PrintTo(const Said& said, std::ostream* out) {
    *out << '{' << platform::Utf16ToUtf8(said.text) << " | " << said.lang << " | "
         << platform::Utf16ToUtf8(said.say) << '}';
}

std::vector<Said> Plan(const std::u16string& text, const std::string& bookLanguage,
                       std::uint32_t from = 0) {
    const SpeechPlanner planner(text, bookLanguage);
    std::vector<Said> said;
    std::string lang;
    while (const std::optional<SpokenSentence> sentence = planner.SentenceFrom(from, lang)) {
        EXPECT_LT(sentence->start, sentence->end);
        EXPECT_LE(sentence->end, text.size());
        said.push_back({text.substr(sentence->start, sentence->end - sentence->start),
                        sentence->lang, sentence->say});
        lang = sentence->lang;
        from = sentence->end;
    }
    return said;
}

TEST(SpeechPlanner, CutsSentencesWithTheirLanguageAndWords) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string bookLanguage;
        std::vector<Said> said;
    };
    const std::u16string link = ChapterLink(u'\x0002');
    const Case cases[] = {
        {"a Chinese paragraph at its closing marks, quotes kept with their sentence",
         u"\u3000\u3000他说：“你好。”她笑了！\r\n然后走了",
         "",
         {{u"他说：“你好。”", "zh", u"他说：“你好。”"},
          {u"她笑了！", "zh", u"她笑了！"},
          {u"然后走了", "zh", u"然后走了"}}},
        {"the book's tag where the sentence is in its language, the bare one elsewhere",
         u"我们走吧。Let us go. 좋아요.", "zh-TW",
         {{u"我们走吧。", "zh-TW", u"我们走吧。"},
          {u"Let us go.", "en", u"Let us go."},
          {u"좋아요.", "ko", u"좋아요."}}},
        {"kana makes Japanese; Han alone is Japanese in a Japanese book",
         u"第一章\n猫がいる。", "ja",
         {{u"第一章", "ja", u"第一章"}, {u"猫がいる。", "ja", u"猫がいる。"}}},
        {"kana in a book of no language is Japanese, Han alone Chinese",
         u"第一章\n猫がいる。", "",
         {{u"第一章", "zh", u"第一章"}, {u"猫がいる。", "ja", u"猫がいる。"}}},
        {"Latin letters are the book's language, a full stop inside a number no end",
         u"Il a 3.5 ans. Voil\u00E0 !", "fr-CA",
         {{u"Il a 3.5 ans.", "fr-CA", u"Il a 3.5 ans."}, {u"Voil\u00E0 !", "fr-CA", u"Voil\u00E0 !"}}},
        {"a sentence of no letters keeps the language before it; one of marks alone is skipped",
         u"Chapter one.\nIn 1984.\n* * *\nEnd.", "",
         {{u"Chapter one.", "en", u"Chapter one."}, {u"In 1984.", "en", u"In 1984."},
          {u"End.", "en", u"End."}}},
        {"a heading's number is no sentence of its own",
         u"1.1.8. 怎样关闭系统\n2. Go on. 3.", "",
         {{u"1.1.8. 怎样关闭系统", "zh", u"1.1.8. 怎样关闭系统"}, {u"2. Go on.", "en", u"2. Go on."},
          {u"3.", "en", u"3."}}},
        {"inline codes are dropped from the words but kept in the range",
         u"See " + link + u"the map" + EndLink() + u" now.", "en",
         {{u"See " + link + u"the map" + EndLink() + u" now.", "en", u"See the map now."}}},
        {"the converter's reading after its base replaces the base",
         u"漢字（かんじ）を読（よ）む。", "ja",
         {{u"漢字（かんじ）を読（よ）む。", "ja", u"かんじをよむ。"}}},
        {"a parenthesis of anything but kana is an aside, said as it stands",
         u"北京（中国）很大。", "zh", {{u"北京（中国）很大。", "zh", u"北京（中国）很大。"}}},
        {"Aozora ruby, with and without its base mark, and its notes dropped",
         u"｜青空文庫《あおぞらぶんこ》で本《ほん》を［＃「本」に傍点］読む。", "ja",
         {{u"｜青空文庫《あおぞらぶんこ》で本《ほん》を［＃「本」に傍点］読む。", "ja",
           u"あおぞらぶんこでほんを読む。"}}},
        {"a note left open is read, not dropped to the text's end",
         u"［＃注。後で読む。", "ja", {{u"［＃注。", "ja", u"［＃注。"}, {u"後で読む。", "ja", u"後で読む。"}}},
        {"a closing mark inside a reading's brackets ends nothing",
         u"本《ほ。ん》だ。", "ja", {{u"本《ほ。ん》だ。", "ja", u"ほ。んだ。"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Plan(c.text, c.bookLanguage), c.said) << c.name;
}

TEST(SpeechPlanner, StartsAtThePlaceGivenEvenInsideASentence) {
    const std::u16string text = u"One two three. Four five.";
    const std::vector<Said> said = Plan(text, "en", 4);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].text, u"two three.");
    EXPECT_EQ(said[1].text, u"Four five.");
    EXPECT_TRUE(Plan(text, "en", 25).empty());
    EXPECT_TRUE(Plan(text, "en", 1000).empty());
}

TEST(SpeechPlanner, CutsALongTextWithoutMarksAtAPause) {
    std::u16string text;
    for (int i = 0; i < 100; ++i) text += u"word, ";
    const std::vector<Said> said = Plan(text, "en");
    ASSERT_GT(said.size(), 1u);
    for (const Said& s : said) {
        EXPECT_LE(s.text.size(), 300u);
        EXPECT_EQ(s.text.back(), u',');
    }
}

TEST(SpeechPlanner, GoesBackASentenceAcrossParagraphs) {
    const std::u16string text = u"First one. Second one.\r\n\r\nThird one.";
    const SpeechPlanner planner(text, "en");
    const auto start = [&](std::u16string_view s) { return static_cast<std::uint32_t>(text.find(s)); };
    EXPECT_EQ(planner.PreviousStart(start(u"Third")), start(u"Second"));
    EXPECT_EQ(planner.PreviousStart(start(u"Second")), start(u"First"));
    EXPECT_EQ(planner.PreviousStart(start(u"First")), std::nullopt);
    EXPECT_EQ(planner.PreviousStart(static_cast<std::uint32_t>(text.size())), start(u"Third"));
}

// A text cut short inside a code, or ending in the 0 units of a text still loading, is read
// no further than its end.
TEST(SpeechPlanner, StopsAtTheTextsEnd) {
    const std::u16string cut = u"Go on. " + ChapterLink(u'\x0002').substr(0, 2);
    EXPECT_EQ(Plan(cut, "en"), (std::vector<Said>{{u"Go on.", "en", u"Go on."}}));
    const std::u16string loading = std::u16string(u"Loaded part.\0\0\0Later.", 22);
    EXPECT_EQ(Plan(loading, "en"), (std::vector<Said>{{u"Loaded part.", "en", u"Loaded part."}}));
}

}  // namespace
