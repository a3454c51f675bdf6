#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/Tokenizer.h"

#include "support/LayoutFixture.h"

namespace {

using namespace testing_support;

class SmartLineFeed : public ::testing::Test, public LayoutFixture {};

// Twenty units of filler that hold no look-ahead mark.
const std::u16string kFiller20 = u"abcdefghij abcdefghi";

TEST_F(SmartLineFeed, JoinsLineEndsInsideSentences) {
    struct Case {
        const char* name;
        std::u16string text;
        std::u16string joined;  // '+' for a line end smart line feed joined
    };
    // Most texts open with "Intro." because the first line end after text is never joined; that
    // line uses up the exception, so the next line end is the one tested. The look-ahead window is
    // twenty units: 19 of filler and a comma put the mark on the last unit and join, while 20 of
    // filler put it on the 21st and do not.
    const Case cases[] = {
        {"a comma before the line end joins it",
         u"Intro.\rHello,\rworld", u"Intro.\rHello,+world"},
        {"so does a wide comma mark earlier in the line",
         u"Intro.\r\x4E00\xFF0C\x4E00\r\x4E00", u"Intro.\r\x4E00\xFF0C\x4E00+\x4E00"},
        {"a full stop keeps the line end, whatever follows",
         u"Intro.\ra, b.\r,,,,", u"Intro.\ra, b.\r,,,,"},
        {"so does every other sentence end", u"Intro.\ra,b\x300D\r,", u"Intro.\ra,b\x300D\r,"},
        {"a comma mark shortly after the line end joins it",
         u"Intro.\rabc\rdef, ghi", u"Intro.\rabc+def, ghi"},
        {"so does a wide full stop", u"Intro.\rabc\rdef\x3002", u"Intro.\rabc+def\x3002"},
        {"a mark on the window's last unit still counts",
         u"Intro.\rabc\r" + kFiller20.substr(0, 19) + u",", u"Intro.\rabc+" + kFiller20.substr(0, 19) + u","},
        {"a mark just past the window does not",
         u"Intro.\rabc\r" + kFiller20 + u",", u"Intro.\rabc\r" + kFiller20 + u","},
        {"another line end before the mark keeps it",
         u"Intro.\rabc\rdef\rg,", u"Intro.\rabc\rdef+g,"},
        {"the line end of a blank line after a joined one is kept",
         u"Intro.\rab,\r\rcd", u"Intro.\rab,+\rcd"},
        {"so is one after a kept line end, though a comma follows",
         u"Intro.\rab\r\rcd, e", u"Intro.\rab\r\rcd, e"},
        {"and one after a CR LF", u"Intro.\rab,\r\n\r\ncd", u"Intro.\rab,+\n\r\ncd"},
        {"the LF of a CR LF takes no room in the window",
         u"Intro.\rabc\r\n" + kFiller20.substr(0, 19) + u",",
         u"Intro.\rabc+\n" + kFiller20.substr(0, 19) + u","},
        {"the look-ahead steps over a link code by five units, even its argument",
         u"Intro.\rabc\r" + ChapterLink(u',') + u",x", u"Intro.\rabc\r" + ChapterLink(u',') + u",x"},
        {"and over a span end by four", u"Intro.\rabc\r" + EndLink() + u"x,",
         u"Intro.\rabc+" + EndLink() + u"x,"},
        {"a code unit right before the line end keeps it",
         u"Intro.\rab, c" + EndLink() + u"\r,", u"Intro.\rab, c" + EndLink() + u"\r,"},
        {"the first line end of the text is never joined", u"Hello,\rworld,", u"Hello,\rworld,"},
        {"line ends at the very start are joined", u"\r\r\rHello,\rworld", u"+++Hello,\rworld"},
        {"CR LF ones too", u"\r\n\r\nHello,\rworld", u"+\n+\nHello,\rworld"},
        {"but only those without a gap", u"\r\n\r \rHello", u"+\n+ \rHello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.text);
        EXPECT_EQ(Joined(), c.joined);
    }
}

// The width each joined line end takes on the line, as every pass measures it.
std::vector<std::int32_t> JoinWidths(LayoutFixture& f) {
    std::vector<std::int32_t> widths;
    layout::LayoutState state;
    state.scanEnd = static_cast<std::uint32_t>(f.text.size());
    layout::TokenRules rules = f.layout.Rules();
    const layout::JoinedLines& joined = f.layout.pages().joined();
    layout::JoinedLineCursor cursor(joined, 0);
    while (layout::NextToken(state, f.Text(), rules, cursor)) {
        const std::uint32_t at = state.scanPos - 1;
        if (f.text[at] == layout::kCarriageReturn && (f.settings.Justify || joined.Holds(at)))
            widths.push_back(state.tokenWidth);
    }
    return widths;
}

TEST_F(SmartLineFeed, AJoinBetweenLatinWordsKeepsASpaceAndOneBetweenIdeographsNone) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::int32_t> widths;  // of the joins, in text order
    };
    // A first layout with any text gives the fixture the rules from which the width of a space is
    // read.
    LayOut(u"x");
    const std::int32_t space = layout.Rules().charWidths[u' '];
    // With a space of no width, the rows that expect a space and those that expect 0 could not be
    // told apart.
    ASSERT_GT(space, 0);
    // The line end after "Intro." is not joined and so gives no entry. In the first row only the
    // one between "Up" and "and" does, with a letter on both sides; an ideograph on either side
    // brings the width to 0.
    const Case cases[] = {
        {"two words", u"Intro.\rPress Up\rand Down, then", {space}},
        {"after a comma", u"Intro.\rHello,\rworld", {space}},
        {"over a CR LF line end", u"Intro.\r\nHello,\r\nworld", {space}},
        {"a blank line after a joined line", u"Intro.\rab,\r\rcd", {space}},
        {"ideographs", u"Intro.\r\x4E00\xFF0C\x4E00\r\x4E00", {0}},
        {"ideograph then Latin", u"Intro.\r\x4E00\xFF0C\rabc", {0}},
        {"a line end that starts the text", u"\rHello", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.text);
        EXPECT_EQ(JoinWidths(*this), c.widths);
    }
}

TEST_F(SmartLineFeed, NoLineFeedKeepsASpaceBetweenLatinWordsAcrossALineEnd) {
    settings.Justify = 1;
    LayOut(u"x");
    const std::int32_t space = layout.Rules().charWidths[u' '];
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::int32_t> widths;  // of the line ends, in text order
    };
    // Here the line end after "Intro." is counted too, since Justify measures plain carriage
    // returns. A blank line between two words gives {space, 0}, so the words stand one space apart
    // and not two.
    const Case cases[] = {
        {"words", u"Intro.\rPress Up\rand Down", {space, space}},
        {"over a CR LF and a blank line", u"Up\r\n\r\nand", {space, 0}},
        {"ideographs", u"\x4E00\r\x4E00", {0}},
        {"a word and an ideograph", u"Up\r\x4E00", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.text);
        EXPECT_EQ(JoinWidths(*this), c.widths);
    }
    // Like a space, a line end that wraps to the next line takes no room there.
    LayOut(u"Intro.\raaaaaaaaaa\rbbbbbbbbbb", {0, 0, 92, 22});
    // The client holds one line of ten narrow units, so pages are lines. The third holds eleven
    // units and fits only because its leading carriage return has no width; the ten letters before
    // it had filled their line.
    EXPECT_EQ(PageTexts(), (std::vector<std::u16string>{u"Intro.\r", u"aaaaaaaaaa", u"\rbbbbbbbbbb"}));
}

TEST_F(SmartLineFeed, OffKeepsEveryLineEndButThoseAtTheStart) {
    settings.SmartCR = 0;
    LayOut(u"\r\rIntro.\rHello,\rworld");
    // Both leading line ends are joined even with SmartCR off, while the one after the comma,
    // which smart line feed would join, is kept.
    EXPECT_EQ(Joined(), u"++Intro.\rHello,\rworld");
}

TEST_F(SmartLineFeed, NoLineFeedBreaksNoLineAndJoinsNothing) {
    settings.Justify = 1;
    LayOut(u"\rab\rcd\ref\rgh\rij\rkl\rmn");
    EXPECT_EQ(Joined(), u"\rab\rcd\ref\rgh\rij\rkl\rmn");
    // Twenty units on lines of ten: only wrapping ends lines, so two lines and one page.
    EXPECT_EQ(Starts(), (std::vector<std::uint32_t>{0, 21}));
}

TEST_F(SmartLineFeed, RelayoutAfterRelayoutJoinsTheSameLineEnds) {
    // Headings after a comma and paragraphs joined at commas: each relayout, at another
    // size or orientation, must leave the lines of the first one, and the text as it was.
    const std::u16string texts[] = {
        u"Intro.\ra,b\rcc\rdd\ree",
        u"Contents\rOne, two\rThree\rFour\rFive\r",
        u"Intro.\r\x4E00\xFF0C\x4E00\r\x4E00\x4E00\r\x4E00\x4E00\r\r\x4E00",
        u"Intro.\r\nab,\r\ncd\r\nef\r\n\r\ngh, ij\r\nkl",
    };
    const platform::Rect sizes[] = {{0, 0, 200, 120}, {0, 0, 60, 300}, kClient};
    for (const std::u16string& original : texts) {
        SCOPED_TRACE(std::string(original.begin(), original.end()));
        LayOut(original);
        const std::u16string joined = Joined();
        const std::vector<std::uint32_t> starts = Starts();
        for (std::uint32_t display : {1u, 2u, 0u}) {
            settings.Display = display;
            for (const platform::Rect& size : sizes) LayOut(text, size);
        }
        EXPECT_EQ(Joined(), joined);
        EXPECT_EQ(Starts(), starts);
        EXPECT_EQ(text, original);
    }
}

TEST_F(SmartLineFeed, LfAndCrLfTwinsHaveTheSameLines) {
    // Loading makes each LF of a file with LF line ends a CR; a CR LF file keeps both.
    struct Case {
        const char* name;
        std::u16string lf;  // as loaded from the LF file
    };
    // The window row depends on the LF not being counted: with it, the comma after 19 units of
    // filler would be the 21st unit and the CR LF twin would keep a line end that the other joins.
    const Case cases[] = {
        {"a blank line after a joined line", u"Intro.\rab,\r\rcd\ref"},
        {"a blank line after a kept one", u"Intro.\rab\r\rcd, ef"},
        {"blank lines at the start", u"\r\r\rIntro.\rab,\rcd"},
        {"a mark at the end of the window", u"Intro.\rab\r" + kFiller20.substr(0, 19) + u","},
        {"a paragraph of lines", u"Intro.\rOne, two\rthree\rfour.\r\rFive\rsix, seven"},
    };
    // One line to a page, so PageTexts() gives the lines one by one.
    const platform::Rect oneLine{0, 0, 92, 22};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string crlf;
        for (char16_t unit : c.lf) crlf += unit == u'\r' ? std::u16string(u"\r\n") : std::u16string(1, unit);
        LayOut(c.lf, oneLine);
        const std::vector<std::u16string> lines = PageTexts();
        LayOut(crlf, oneLine);
        // Lines are compared by their text, because each added LF shifts the offsets and the page
        // starts of the twins cannot match.
        EXPECT_EQ(PageTexts(), lines);
    }
}

}  // namespace
