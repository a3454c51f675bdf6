// The chapter title of the status line: the chapter's first line of text.

#include <gtest/gtest.h>

#include "view/ChapterTitle.h"

namespace {

// The limit counts UTF-16 units and the ellipsis comes on top: with 4, "abcdefghij" keeps four
// letters plus the mark. In the surrogate case the pair fills units 2 and 3, so a limit of 3 would
// keep half of it; the title backs up to "ab" instead.
TEST(ChapterTitleTest, TheFirstLineWithTextTrimmedAndCut) {
    struct Case {
        const char* what;
        std::u16string chapter;
        std::size_t maxUnits;
        std::u16string title;
    };
    const std::u16string colour = {1, 0x12, 0x34, 0x56};  // an inline colour code, 4 units
    const Case cases[] = {
        {"plain", u"Chapter One\r\nIt was a dark night.", 80, u"Chapter One"},
        {"blank lines and ideographic spaces first", u"\r\n\u3000\u3000\r\n\u3000第一章\u3000\nText", 80, u"第一章"},
        {"inline codes dropped", colour + u"Red Title\rbody", 80, u"Red Title"},
        {"long line cut", u"abcdefghij\nrest", 4, u"abcd\u2026"},
        {"a surrogate pair is never split", u"ab\U00020000cd\n", 3, u"ab\u2026"},
        {"nothing but blanks", u"  \r\n \t\n", 80, u""},
        {"empty", u"", 80, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view::ChapterTitle(c.chapter, c.maxUnits), c.title) << c.what;
}

}  // namespace
