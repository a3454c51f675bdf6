#include <gtest/gtest.h>

#include <string>

#include "search/ContextLine.h"
#include "support/LayoutFixture.h"

namespace {

using testing_support::FontColor;

std::u16string Line(const std::u16string& text, std::uint32_t hit) {
    return search::ContextLine({text.data(), text.size()}, hit);
}

std::u16string Repeat(char16_t unit, std::size_t count) { return std::u16string(count, unit); }

TEST(ContextLine, StopsAtTheUnitThatBringsTheWidthToThirty) {
    // The width is tested after a unit is added, so it may reach 31: one narrow unit and fourteen
    // wide ones make 29, and the fifteenth wide one still goes in. A hit at or past the end gives
    // an empty line.
    const std::u16string wide = Repeat(u'\u4e2d', 20);
    struct {
        const char* name;
        std::u16string text;
        std::uint32_t hit;
        std::u16string line;
    } cases[] = {
        {"narrow units count one", Repeat(u'a', 40), 0, Repeat(u'a', 30)},
        {"wide units count two", wide, 0, Repeat(u'\u4e2d', 15)},
        {"a wide unit may pass thirty", u"a" + wide, 0, u"a" + Repeat(u'\u4e2d', 15)},
        {"from the hit on", u"0123456789" + Repeat(u'b', 40), 10, Repeat(u'b', 30)},
        {"near the end of the chapter", u"the tail", 4, u"tail"},
        {"at the end of the chapter", u"tail", 4, u""},
        {"past the end", u"tail", 9, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Line(c.text, c.hit), c.line);
    }
}

// Control units and codes take their width but show nothing; an argument unit is a number,
// not a character.
TEST(ContextLine, ControlUnitsAndCodesAreCountedButNotCopied) {
    EXPECT_EQ(Line(u"a\tb\u0003c", 0), u"abc");
    // The colour value here is the letter Z, which must not turn up between A and B.
    EXPECT_EQ(Line(u"A" + FontColor(u'Z') + u"B" + testing_support::EndLink() + u"C", 0), u"ABC");
    // A, then the code's units 1 + 1 + 2 + 1, then 24 of the 40 B.
    EXPECT_EQ(Line(u"A" + FontColor(0x4E00) + Repeat(u'B', 40), 0), u"A" + Repeat(u'B', 24));
}

TEST(ContextLine, EachLineEndShowsAsOneMark) {
    struct {
        const char* name;
        std::u16string text;
        std::u16string line;
    } cases[] = {
        {"CR", u"end\rnext", u"end\u21B5next"},
        {"LF", u"end\nnext", u"end\u21B5next"},
        {"CR LF is one line end", u"end\r\nnext", u"end\u21B5next"},
        {"an empty line between", u"end\r\n\r\nnext", u"end\u21B5\u21B5next"},
        {"a control unit between shows nothing", u"end\u0003next", u"endnext"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Line(c.text, 0), c.line);
    }
}

}  // namespace
