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
        {"a line end right after a joined one is joined too",
         u"Intro.\rab,\r\rcd", u"Intro.\rab,++cd"},
        {"the look-ahead steps over a link code by five units, even its argument",
         u"Intro.\rabc\r" + ChapterLink(u',') + u",x", u"Intro.\rabc\r" + ChapterLink(u',') + u",x"},
        {"and over a span end by four", u"Intro.\rabc\r" + EndLink() + u"x,",
         u"Intro.\rabc+" + EndLink() + u"x,"},
        {"a code unit right before the line end keeps it",
         u"Intro.\rab, c" + EndLink() + u"\r,", u"Intro.\rab, c" + EndLink() + u"\r,"},
        {"the first line end of the text is never joined", u"Hello,\rworld,", u"Hello,\rworld,"},
        {"line ends at the very start are joined", u"\r\r\rHello,\rworld", u"+++Hello,\rworld"},
        {"but only those without a gap", u"\r\n\rHello", u"+\n\rHello"},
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
    while (layout::NextToken(state, f.Text(), rules, false, false))
        if (f.text[state.scanPos - 1] == layout::JoinedLine) widths.push_back(state.tokenWidth);
    return widths;
}

TEST_F(SmartLineFeed, AJoinBetweenLatinWordsKeepsASpaceAndOneBetweenIdeographsNone) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::int32_t> widths;  // of the joins, in text order
    };
    LayOut(u"x");
    const std::int32_t space = layout.Rules().charWidths[u' '];
    ASSERT_GT(space, 0);
    const Case cases[] = {
        {"two words", u"Intro.\rPress Up\rand Down, then", {space}},
        {"after a comma", u"Intro.\rHello,\rworld", {space}},
        {"over a CR LF line end", u"Intro.\r\nHello,\r\nworld", {space}},
        {"a blank line joined after a comma", u"Intro.\rab,\r\rcd", {space, 0}},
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

TEST_F(SmartLineFeed, OffKeepsEveryLineEndButThoseAtTheStart) {
    settings.SmartCR = 0;
    LayOut(u"\r\rIntro.\rHello,\rworld");
    EXPECT_EQ(Joined(), u"++Intro.\rHello,\rworld");
}

TEST_F(SmartLineFeed, NoLineFeedBreaksNoLineAndRewritesNothing) {
    settings.Justify = 1;
    LayOut(u"\rab\rcd\ref\rgh\rij\rkl\rmn");
    EXPECT_EQ(Joined(), u"\rab\rcd\ref\rgh\rij\rkl\rmn");
    // Twenty units on lines of ten: only wrapping ends lines, so two lines and one page.
    EXPECT_EQ(Starts(), (std::vector<std::uint32_t>{0, 21}));
}

TEST_F(SmartLineFeed, ASecondRelayoutMayJoinWhatTheFirstKept) {
    LayOut(u"Intro.\ra,b\rcc\rdd");
    EXPECT_EQ(Joined(), u"Intro.\ra,b+cc\rdd");
    // The line end joined the first time is no line end any more, so the comma before it
    // now counts for the next one.
    Relayout();
    EXPECT_EQ(Joined(), u"Intro.\ra,b+cc+dd");
}

}  // namespace
