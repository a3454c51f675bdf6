/*
 * Checks how chapter headings are found in plain text, in Chinese, Japanese and English.
 * HeadingRank judges a single line; FindTextHeadings runs over a whole text and gives offsets,
 * lengths and levels; TextHeadingFinder does the same for a text that arrives piece by piece. The
 * tests go in that order, and the last ones hold the piecewise result against the whole one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formats/TextHeadings.h"

namespace {

struct LineCase {
    const char16_t* line;
    // A lower rank is further out: 0 for volumes and parts, 1 for chapters and for pieces such as
    // a prologue, 2 for sections.
    int rank;  // -1: not a heading
};

TEST(TextHeadings, LinesThatAreHeadingsAndLinesThatAreNot) {
    // The pairs that differ least matter most to anyone changing the rules. 第一章风起 is a heading
    // without a space, but 第一章的内容我们已经讲完了 is prose; a comma is allowed in 第三章 再见，朋友; "Part One"
    // counts, "Part one of the problem" does not. Full-width digits and spaces are accepted as
    // well.
    const LineCase cases[] = {
        // Chinese, simplified and traditional
        {u"第一章", 1},
        {u"第12章 风起云涌", 1},
        {u"第一百零三回　宝玉挨打", 1},
        {u"第三卷 江湖", 0},
        {u"卷一", 0},
        {u"卷十二 天下", 0},
        {u"第二节 初遇", 2},
        {u"第二節 初遇", 2},
        {u"第一章风起", 1},
        {u"第５章：归来", 1},
        {u"第三章 再见，朋友", 1},
        {u"序章", 1},
        {u"序言", 1},
        {u"楔子", 1},
        {u"引子", 1},
        {u"尾声", 1},
        {u"尾聲", 1},
        {u"后记", 1},
        {u"後記", 1},
        {u"番外", 1},
        {u"番外一 春日", 1},
        {u"　　第四章 夜行　　", 1},
        // Japanese
        {u"第1話", 1},
        {u"第一話　出会い", 1},
        {u"プロローグ", 1},
        {u"あとがき", 1},
        // Latin
        {u"Chapter 12", 1},
        {u"CHAPTER XII", 1},
        {u"Chapter One: The Boy", 1},
        {u"Chapter twenty-one", 1},
        {u"Chapter 3. The Return", 1},
        {u"Part One", 0},
        {u"PART II", 0},
        {u"Prologue", 1},
        {u"Epilogue: Home", 1},
        // Prose that merely starts like a heading
        {u"第一次见到他的时候，我还很小。", -1},
        {u"第一个人走了进来", -1},
        {u"第一章的内容我们已经讲完了", -1},
        {u"第一回合他就输了", -1},
        {u"第1話では主人公が登場する", -1},
        {u"第三章讲的是江湖。", -1},
        {u"卷起袖子就干", -1},
        {u"序幕拉开了，观众安静下来。", -1},
        {u"引子很短", -1},
        {u"后来他走了", -1},
        {u"番外的故事很长，", -1},
        {u"Chapter 3 was the best part.", -1},
        {u"Part of the problem", -1},
        {u"Part one of the problem", -1},
        {u"Prologue is where it starts", -1},
        {u"Chapters", -1},
        {u"Chapter", -1},
        {u"第章", -1},
        {u"第一", -1},
        {u"", -1},
        {u"　　", -1},
        // A heading's form on a line longer than a heading
        {u"第一章 这一行写得很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长", -1},
    };
    for (const LineCase& c : cases) {
        // Prints the case's index, worked out from its address in the array, since the cases have
        // no names.
        EXPECT_EQ(formats::HeadingRank(c.line), c.rank) << "case " << (&c - cases);
    }
}

TEST(TextHeadings, FoundAtTheirOffsetsWithLevelsFromTheOutermostRank) {
    // Mixes \r and \r\n, and indents one heading with full-width spaces. The last line starts like
    // a heading and has no line end; it must not be counted.
    const std::u16string text =
        u"书名\r\n\r\n第一章 开始\r\n　　第一次见到他，是在春天。\r"
        u"　　第二节 山路\r第二章\r\n"
        u"Chapter 3\r第三章的内容很长。";
    const auto headings = formats::FindTextHeadings(text);
    ASSERT_EQ(headings.size(), 4u);
    const std::u16string titles[] = {u"第一章 开始", u"第二节 山路", u"第二章", u"Chapter 3"};
    // Levels are counted from the outermost rank present. With no volumes here, chapters of rank 1
    // get level 0 and the section of rank 2 gets level 1.
    const std::uint8_t levels[] = {0, 1, 0, 0};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        // Cutting the title out of the text checks offset and length together: they leave out the
        // indentation and the line end.
        EXPECT_EQ(text.substr(headings[i].offset, headings[i].length), titles[i]) << i;
        EXPECT_EQ(headings[i].level, levels[i]) << i;
    }
}

// Long enough for the vector scan, with line ends on both sides of its 64-unit blocks.
TEST(TextHeadings, VolumesAboveChaptersAcrossScanBlocks) {
    // 70 units, more than one 64-unit block, so that the headings fall in different blocks.
    const std::u16string prose(70, u'文');
    const std::u16string text = u"卷一\r" + prose + u"\r\n第一章\r\n" + prose + u"\r第二章\r卷二\r\n\r\n第三章";
    const auto headings = formats::FindTextHeadings(text);
    ASSERT_EQ(headings.size(), 5u);
    // Volumes are present this time, so they take level 0 and the chapters move to 1.
    const std::uint8_t levels[] = {0, 1, 1, 0, 1};
    for (std::size_t i = 0; i < headings.size(); ++i) EXPECT_EQ(headings[i].level, levels[i]) << i;
    // The first chapter starts at 3 + 70 + 2 = 75: the volume's line with its \r, the prose, and
    // \r\n. The second is at 75 + 5 + 70 + 1 = 151. An offset counts both units of a \r\n.
    const std::uint32_t offsets[] = {0, 75, 151, 155, 161};
    for (std::size_t i = 0; i < headings.size(); ++i) EXPECT_EQ(headings[i].offset, offsets[i]) << i;
}

// The loader feeds the finder a block at a time; a line cut by a block's end is one line.
TEST(TextHeadings, FedInBlocksAsWhole) {
    std::u16string text;
    // A chapter takes 8 + 99 = 107 units. That shares no factor with 7, 64 or 100, so the block
    // ends keep falling at different places in the lines.
    for (int chapter = 0; chapter < 40; ++chapter) text += u"第" + std::u16string(1, u"一二三四五六七八九十"[chapter % 10]) + u"章 山路\r\n" + std::u16string(97, u'文') + u"\r\n";
    const auto whole = formats::FindTextHeadings(text);
    for (std::size_t block : {1u, 7u, 64u, 100u}) {
        formats::TextHeadingFinder finder;
        // Feed takes the start of the whole text and the number of units there so far, not the new
        // block alone. The first call passes 0, and the loop ends before the full size is fed, so
        // the last block reaches the finder through Finish.
        for (std::size_t fed = 0; fed < text.size(); fed = std::min(text.size(), fed + block)) finder.Feed(text.data(), fed);
        const auto pieces = finder.Finish(text.data(), text.size());
        // Stops here on a mismatch, as the loop below indexes both lists by the size of one.
        ASSERT_EQ(pieces.size(), whole.size()) << block;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(pieces[i].offset, whole[i].offset) << block << " " << i;
            EXPECT_EQ(pieces[i].length, whole[i].length) << block << " " << i;
        }
    }
    // Without this, two empty lists would agree and the test would pass.
    EXPECT_EQ(whole.size(), 40u);
}

TEST(TextHeadings, ATextWithoutHeadingsHasNone) {
    EXPECT_TRUE(formats::FindTextHeadings(u"").empty());
    EXPECT_TRUE(formats::FindTextHeadings(u"只是一段文字。\r\n又一段。").empty());
}

}  // namespace
