#include <gtest/gtest.h>

#include "speech/MecabKana.h"
#include "speech/SpeechPlanner.h"

namespace {

TEST(MecabKana, ReadsTheFeaturesReadingField) {
    EXPECT_EQ(speech::ReadingOfFeature("名詞,一般,*,*,*,*,学生,ガクセイ,ガクセイ"), "ガクセイ");
    EXPECT_EQ(speech::ReadingOfFeature("名詞,一般,*,*,*,*,*"), "");
    EXPECT_EQ(speech::ReadingOfFeature("名詞,一般,*,*,*,*,X,*,*"), "");
    EXPECT_EQ(speech::Hiragana(u"ガクセイ・ヴァ ー"), u"がくせい・ゔぁ ー");
}

// Against the dictionary the test machine installs (mecab-ipadic-utf8).
TEST(MecabKana, GivesIdeographsTheirReadingAndLeavesTheRest) {
    const std::unique_ptr<speech::MecabKana> mecab = speech::MecabKana::Open();
    if (!mecab) GTEST_SKIP() << "MeCab finds no dictionary (mecab-ipadic-utf8 is not installed)";
    EXPECT_EQ(mecab->Kana(u"東京へ行きました。"), u"とうきょうへいきました。");
    EXPECT_EQ(mecab->Kana(u"私は ABC 学生です"), u"わたしは ABC がくせいです");
    EXPECT_EQ(mecab->Kana(u""), u"");

    // The planner hands it Japanese sentences only, after the book's own readings.
    const std::u16string text = u"漢字（かんじ）を読む。我读书。";
    const speech::SpeechPlanner planner(text, "", mecab.get());
    const auto first = planner.SentenceFrom(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->say, u"かんじをよむ。");
    const auto second = planner.SentenceFrom(first->end);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->lang, "zh");
    EXPECT_EQ(second->say, u"我读书。");
}

}  // namespace
