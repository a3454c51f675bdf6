// The text a selection gives Copy, Look up and Find.

#include <gtest/gtest.h>

#include <string>

#include "support/LayoutFixture.h"
#include "view/SelectedText.h"

namespace {

using namespace testing_support;

TEST(SelectedText, DropsCodesAndKeepsTheText) {
    struct Case {
        const char* name;
        std::u16string text;
        std::uint32_t selStart, selEnd;
        std::u16string copy;
    };
    const std::u16string link = u"go " + ChapterLink(1) + u"to" + EndLink() + u" it";
    const Case cases[] = {
        {"plain words", u"hello world", 0, 5, u"hello"},
        {"across a link", link, 0, static_cast<std::uint32_t>(link.size()), u"go to it"},
        {"from inside a link", link, 7, static_cast<std::uint32_t>(link.size()), u"to it"},
        {"a picture and a colour", u"a" + Picture(2) + FontColor(9) + u"b" + SpanEnd(7), 0, 15,
         u"ab"},
        {"a five-unit mark is dropped whole", u"aa" + MarkCode(u'r') + u"bb", 0, 9, u"aabb"},
        {"a line end is the book's, CR LF and all", u"one\r\ntwo", 0, 8, u"one\r\ntwo"},
        {"a zero unit ends the text", std::u16string(u"ab\0cd", 5), 0, 5, u"ab"},
        {"an end past the text", u"abc", 1, 99, u"bc"},
        {"a code cut off by the end of the text", u"ab\x0001\x0000", 0, 4, u"ab"},
        {"an empty selection", u"abc", 2, 2, u""},
        {"a start past the text", u"abc", 7, 9, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(view::SelectedText(c.text, c.selStart, c.selEnd), c.copy);
    }
}

}  // namespace
