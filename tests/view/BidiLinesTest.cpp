// Lines with right-to-left text, as the page walk places them for the painter, hit testing
// and the selection: each token where UAX #9 shows it, a right-to-left paragraph's lines set
// against the right end. The Arabic and Hebrew sentences are from Debian's message
// catalogues (gdk-pixbuf, apt, WebKitGTK: /usr/share/locale/{ar,he}/LC_MESSAGES), the
// English one from gdk-pixbuf's own messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/LayoutFixture.h"
#include "support/ToggleCanvas.h"
#include "view/InvertRange.h"
#include "view/PageHitTest.h"
#include "view/PagePainter.h"
#include "view/PageWalk.h"
#include "view/RecordingCanvas.h"
#include "view/TokenBounds.h"

namespace {

using namespace testing_support;
using Words = std::vector<std::u16string>;

// "Adding money via Apple Pay": 80 + 8 + 48 + 8 + 112 + 8 + 40 + 8 + 24 = 336 pixels with
// the fixture's measures (16 a letter from the right, 8 a Latin letter or space).
const std::u16string kHebrew = u"הוספת כסף באמצעות Apple Pay";
// "The number of bits per channel of a PNG image is not 8."
const std::u16string kArabic = u"عدد البتّات لكل قناة في صورة PNG لا يساوي 8.";

struct Shown {
    std::u16string text;
    std::int32_t x = 0;
    std::int32_t width = 0;
};

class BidiLines : public ::testing::Test, public LayoutFixture {
protected:
    // Lines of 640 pixels from x 10 to lineRight 650, one line a page.
    static constexpr platform::Rect kWide{0, 0, 652, 22};

    BidiLines() {
        settings.SmartCR = 0;
        layout.SetWidthRules({true, layout::AmbiguousWidth::ByNeighbours});
        // Letters from the right as wide as an ideograph, so that they stand out from the
        // Latin ones in the positions below.
        for (char16_t unit = 0x0590; unit <= 0x06FF; ++unit) metrics.SetWidth(unit, 16);
    }

    // The text tokens of the first line of `page` other than spaces, as the walk gives them.
    std::vector<Shown> FirstLine(std::int32_t page = 0) {
        view::PageWalk walk(layout, Text(), page);
        std::vector<Shown> line;
        while (walk.Next() && walk.lineOffset() == 0) {
            const layout::LayoutState& s = walk.state();
            if (s.tokenKind != layout::TokenKind::Word && s.tokenKind != layout::TokenKind::Wide)
                continue;
            line.push_back({text.substr(s.tokenStart, s.tokenEnd - s.tokenStart), walk.x(), s.tokenWidth});
        }
        return line;
    }

    // The same words from left to right as shown.
    Words LeftToRight(std::vector<Shown> line) {
        std::sort(line.begin(), line.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
        Words words;
        for (const Shown& shown : line) words.push_back(shown.text);
        return words;
    }

    static std::int32_t LeftEnd(const std::vector<Shown>& line) {
        std::int32_t left = INT32_MAX;
        for (const Shown& shown : line) left = std::min(left, shown.x);
        return left;
    }
    static std::int32_t RightEnd(const std::vector<Shown>& line) {
        std::int32_t right = INT32_MIN;
        for (const Shown& shown : line) right = std::max(right, shown.x + shown.width);
        return right;
    }

    std::uint32_t At(std::u16string_view word) const {
        return static_cast<std::uint32_t>(text.find(word));
    }
    std::uint32_t After(std::u16string_view word) const {
        return At(word) + static_cast<std::uint32_t>(word.size());
    }
};

TEST_F(BidiLines, TokensOfALineComeInTheOrderTheyAreShown) {
    struct Case {
        const char* name;
        std::u16string text;
        Words shown;  // left to right
        bool fromTheRight;
    };
    const Case cases[] = {
        {"Hebrew with a Latin name of two words, which keeps its order", kHebrew,
         {u"Apple", u"Pay", u"באמצעות", u"כסף", u"הוספת"}, true},
        {"Arabic with a Latin word and a number", kArabic,
         {u"8.", u"يساوي", u"لا", u"PNG", u"صورة", u"في", u"قناة", u"لكل", u"البتّات", u"عدد"},
         true},
        {"two numbers, each read from the left", u"قيمة بين 0 و 100",
         {u"100", u"و", u"0", u"بين", u"قيمة"}, true},
        {"a paragraph whose first letter is Latin runs from the left",
         u"--fix-missing وتبديل الأوساط غير مدعومة حالياً",
         {u"--", u"fix-", u"missing", u"حالياً", u"مدعومة", u"غير", u"الأوساط", u"وتبديل"}, false},
        {"an Arabic phrase in an English sentence",
         u"Arabic says لا ذاكرة كافية for not enough memory",
         {u"Arabic", u"says", u"كافية", u"ذاكرة", u"لا", u"for", u"not", u"enough", u"memory"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOut(c.text, kWide);
        const std::vector<Shown> line = FirstLine();
        EXPECT_EQ(LeftToRight(line), c.shown);
        if (c.fromTheRight)
            EXPECT_EQ(RightEnd(line), layout.geometry().lineRight);
        else
            EXPECT_EQ(LeftEnd(line), layout.geometry().textArea.left);
    }
}

TEST_F(BidiLines, ALineFromTheLeftKeepsThePlacesOfPagination) {
    LayOut(u"JPEG quality must be a value between 0 and 100", kWide);
    std::int32_t x = layout.geometry().textArea.left;
    for (const Shown& shown : FirstLine()) {
        EXPECT_EQ(shown.x, x) << std::string(shown.text.begin(), shown.text.end());
        x = shown.x + shown.width + 8;
    }
}

// A book in a language written from the right has every paragraph run so, also one that
// begins with a Latin name ("dialog is a full-screen interface", debconf's Arabic template).
TEST_F(BidiLines, ABookFromTheRightSetsEveryParagraphFromTheRight) {
    for (bool bookFromTheRight : {false, true}) {
        SCOPED_TRACE(bookFromTheRight ? "the book's language is Arabic" : "no language");
        layout::WidthRules widths{true, layout::AmbiguousWidth::ByNeighbours};
        widths.rightToLeftParagraphs = bookFromTheRight;
        layout.SetWidthRules(widths);
        LayOut(u"dialog هي واجهة بملء الشاشة", kWide);
        const std::vector<Shown> line = FirstLine();
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front().text, u"dialog");
        if (bookFromTheRight)
            EXPECT_EQ(line.front().x + line.front().width, layout.geometry().lineRight);
        else
            EXPECT_EQ(line.front().x, layout.geometry().textArea.left);
    }
}

// The walk over a page that begins inside a paragraph looks back to the paragraph's start
// for its direction: here the third line, and page, begins with a Latin word.
TEST_F(BidiLines, APageInsideAParagraphTakesTheParagraphsDirection) {
    // Lines of 80 pixels: "لكل" (48), "قناة" (64), "PNG" (24, the next word does not fit),
    // "صورة" (64), each with the space after it, which ends its line (UAX #14, LB18);
    // then a paragraph of its own that starts with the Latin word.
    LayOut(u"لكل قناة PNG صورة\r\nPNG صورة", {0, 0, 92, 22});
    ASSERT_EQ(PageTexts().size(), 6u);
    ASSERT_EQ(PageTexts()[2], u"PNG ");
    const std::int32_t right = layout.geometry().lineRight;
    EXPECT_EQ(FirstLine(2)[0].x, right - 24);
    EXPECT_EQ(FirstLine(3)[0].x, right - 64);
    EXPECT_EQ(FirstLine(4)[0].x, layout.geometry().textArea.left) << "a paragraph from the left";
}

TEST_F(BidiLines, LandscapeSetsTheLineAsPortraitTurnedAndVerticalWritingKeepsTextOrder) {
    const Words reversed = {u"Apple", u"Pay", u"באמצעות", u"כסף", u"הוספת"};
    const Words textOrder = {u"הוספת", u"כסף", u"באמצעות", u"Apple", u"Pay"};
    const std::pair<std::uint32_t, Words> cases[] = {{2, reversed}, {1, textOrder}};
    for (const auto& [display, shown] : cases) {
        SCOPED_TRACE(display);
        settings.Display = display;
        LayOut(kHebrew, {0, 0, 62, 352});
        const std::vector<Shown> line = FirstLine();
        EXPECT_EQ(LeftToRight(line), shown);
        if (display == 2) {
            EXPECT_EQ(RightEnd(line), layout.geometry().lineRight);
        }
    }
}

// Inverting a selection covers the glyphs it holds where they are shown.
TEST_F(BidiLines, ASelectionInvertsTheBoxesOfItsTokensAsShown) {
    LayOut(kHebrew, kWide);
    struct Case {
        const char* name;
        std::uint32_t a, b;
        platform::Rect shown;
    };
    // Shown from the left: Apple 314..354, Pay 362..386, באמצעות 394..506, כסף 514..562,
    // הוספת 570..650, spaces between.
    const Case cases[] = {
        {"the Latin name", At(u"Apple"), After(u"Pay"), {314, 0, 386, 20}},
        {"two Hebrew words and the space between", At(u"כסף"), After(u"באמצעות"), {394, 0, 562, 20}},
        {"from the last Hebrew word into the name", At(u"באמצעות"), After(u"Apple"), {314, 0, 506, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToggleCanvas inverted(kWide);
        view::InvertRange(inverted, layout, Text(), c.a, c.b);
        ToggleCanvas expected(kWide);
        expected.InvertRect(c.shown);
        if (c.b == After(u"Apple")) expected.InvertRect({354, 0, 386, 20});  // " Pay" stays
        EXPECT_TRUE(inverted == expected);
    }
}

// The painter draws each token, its highlight and its link's underline where it is shown,
// and tells the canvas the paragraph's direction before its text.
TEST_F(BidiLines, ThePainterDrawsWhereTheWalkShows) {
    settings.BGCRef = 0x00FFFFFF;
    settings.FontCRef = 0x00000000;
    settings.HilightCRef = 0x0000FCF8;
    LayOut(u"כסף " + ChapterLink(1) + u"Apple" + EndLink() + u"\r\nPay", {0, 0, 652, 42});
    layout.GoToPage(0);
    view::RecordingCanvas canvas;
    const view::HighlightRange highlight[] = {{0, 3}};
    view::PaintPage(canvas, canvas, layout, Text(), highlight);
    // כסף 48 + space 8 + Apple 40 = 96, against the right end at 650.
    EXPECT_EQ(canvas.Only("text"), (std::vector<std::string>{"text 602,4 כסף", "text 594,4  ",
                                                             "text 554,4 Apple", "text 10,24 Pay"}));
    EXPECT_EQ(canvas.Only("fill"), (std::vector<std::string>{"fill 0,0-652,42 0x00FFFFFF",
                                                             "fill 602,0-650,20 0x0000FCF8"}));
    EXPECT_EQ(canvas.Only("line"), std::vector<std::string>{"line 554,20-594,20 0x00000000"});
    EXPECT_EQ(canvas.Only("direction"), (std::vector<std::string>{"direction rtl", "direction ltr"}));
}

}  // namespace

namespace {

using view::PageHit;

// The Arabic sentence against the right end at 650, 592 pixels from 58, shown from the
// left as "8." 58..74, يساوي 82..162, لا 170..202, PNG 210..234, صورة 242..306,
// في 314..346, قناة 354..418, لكل 426..474, البتّات 482..594, عدد 602..650, each letter from
// the right 16 pixels wide, a Latin letter or digit 8. Inside a run the pen takes the
// grapheme cluster it is on.
class BidiClusters : public BidiLines {
protected:
    BidiClusters() { LayOut(kArabic, kWide); }

    // "START+COUNT" of the hit, START counted from the first unit of `word`.
    std::string Hit(PageHit hit, std::u16string_view word) {
        if (hit.kind != PageHit::Token) return "none";
        return std::to_string(static_cast<std::int64_t>(hit.start) - At(word)) + "+" +
               std::to_string(hit.end - hit.start);
    }
};

TEST_F(BidiClusters, AClickLandsOnTheClusterUnderIt) {
    struct Case {
        std::int32_t x;
        std::u16string word;
        std::string hit;
    };
    const Case cases[] = {
        {405, u"قناة", "0+1"},     // the first letter, at the word's right end
        {360, u"قناة", "3+1"},     // the last, at its left end
        {530, u"البتّات", "3+2"},  // a letter and the shadda over it
        {220, u"PNG", "1+1"},      // a Latin word reads from the left
        {70, u"8.", "0+1"},        // the number's digit, right of its full stop
        {60, u"8.", "1+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Hit(view::HitTest(layout, Text(), c.x, 10), c.word), c.hit);
    }
}

TEST_F(BidiClusters, ADragPastTheLeftEndOfALineFromTheRightTakesItToItsEnd) {
    EXPECT_EQ(Hit(view::NearestTokenHit(layout, Text(), 20, 10), u"8."), "1+1");
    EXPECT_EQ(Hit(view::NearestTokenHit(layout, Text(), 640, 30), u"عدد"), "0+1")
        << "below the line, under the first letter of its first word";
}

TEST_F(BidiClusters, ASelectionInsideRunsInvertsTheClustersItHolds) {
    struct Case {
        const char* name;
        std::uint32_t a, b;
        std::vector<platform::Rect> shown;
    };
    const Case cases[] = {
        {"two letters inside a word", At(u"قناة") + 1, At(u"قناة") + 3, {{370, 0, 402, 20}}},
        {"from inside an Arabic word to inside the Latin word after it", At(u"قناة") + 2,
         At(u"PNG") + 2, {{234, 0, 386, 20}, {210, 0, 226, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToggleCanvas inverted(kWide);
        view::InvertRange(inverted, layout, Text(), c.a, c.b);
        ToggleCanvas expected(kWide);
        for (const platform::Rect& box : c.shown) expected.InvertRect(box);
        EXPECT_TRUE(inverted == expected);
    }
}

// A find match is shown by the clusters it touches: one that ends between a letter and the
// shadda over it takes the shadda too.
TEST_F(BidiClusters, AFindMatchInsideAWordShowsTheClustersItTouches) {
    const std::uint32_t start = At(u"البتّات") + 3;
    const std::uint32_t last = view::TokenEndCovering(layout, Text(), 0, start);
    EXPECT_EQ(last, start + 2);
    ToggleCanvas inverted(kWide);
    view::InvertRange(inverted, layout, Text(), start, last);
    ToggleCanvas expected(kWide);
    expected.InvertRect({514, 0, 546, 20});
    EXPECT_TRUE(inverted == expected);
}

// A drag inverts the difference between two selections: the two parts of a range must
// invert together what the range does wherever inside a run they meet.
TEST_F(BidiClusters, TwoPartsOfARangeInvertWhatTheWholeDoes) {
    const std::uint32_t a = At(u"في");
    const std::uint32_t b = After(u"PNG");
    ToggleCanvas whole(kWide);
    view::InvertRange(whole, layout, Text(), a, b);
    for (std::uint32_t middle = a; middle <= b; ++middle) {
        SCOPED_TRACE(middle - a);
        ToggleCanvas parts(kWide);
        view::InvertRange(parts, layout, Text(), a, middle);
        view::InvertRange(parts, layout, Text(), middle, b);
        EXPECT_TRUE(parts == whole);
    }
}

TEST_F(BidiClusters, AHighlightThatBeginsAndEndsInsideRunsCoversTheirClusters) {
    settings.HilightCRef = 0x0000FCF8;
    view::RecordingCanvas canvas;
    const view::HighlightRange highlight[] = {{At(u"قناة") + 1, At(u"PNG") + 1}};
    view::PaintPage(canvas, canvas, layout, Text(), highlight);
    std::vector<std::string> fills = canvas.Only("fill");
    fills.erase(fills.begin());  // the page's background
    EXPECT_EQ(fills, (std::vector<std::string>{
                         "fill 386,0-402,20 0x0000FCF8", "fill 370,0-386,20 0x0000FCF8",
                         "fill 354,0-370,20 0x0000FCF8", "fill 346,0-354,20 0x0000FCF8",
                         "fill 314,0-346,20 0x0000FCF8", "fill 306,0-314,20 0x0000FCF8",
                         "fill 242,0-306,20 0x0000FCF8", "fill 234,0-242,20 0x0000FCF8",
                         "fill 210,0-218,20 0x0000FCF8"}));
}

}  // namespace
