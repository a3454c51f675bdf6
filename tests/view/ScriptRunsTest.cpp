// Text outside the CJK legacy encodings as the page sets it: widths by Unicode, shaped runs
// that end where UAX #14 lets a line end, and never a cluster cut by a line end or a
// token, over real prose in seven alphabets.

#include <gtest/gtest.h>
#include <unicode/ubrk.h>

#include <set>
#include <string>
#include <vector>

#include "layout/CellWidths.h"
#include "support/LayoutFixture.h"
#include "support/ScriptTexts.h"
#include "view/PagePainter.h"
#include "view/PageWalk.h"
#include "view/RecordingCanvas.h"

namespace {

using namespace testing_support;

std::set<std::size_t> IcuBoundaries(const std::u16string& text, UBreakIteratorType type) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaks = ubrk_open(type, "", reinterpret_cast<const UChar*>(text.data()),
                                       static_cast<int32_t>(text.size()), &status);
    std::set<std::size_t> at;
    for (int32_t p = ubrk_first(breaks); p != UBRK_DONE; p = ubrk_next(breaks))
        at.insert(static_cast<std::size_t>(p));
    ubrk_close(breaks);
    return at;
}

struct Token {
    std::u16string units;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    layout::TokenKind kind = layout::TokenKind::None;
    bool lineStart = false;
};

class ScriptRuns : public ::testing::Test, public LayoutFixture {
protected:
    ScriptRuns() { settings.SmartCR = 0; }

    void LayOutUnicode(std::u16string units, platform::Rect client = kClient,
                       layout::AmbiguousWidth ambiguous = layout::AmbiguousWidth::ByNeighbours) {
        layout.SetWidthRules({true, ambiguous});
        LayOut(std::move(units), client);
    }

    // The text tokens of every page, as the painter and hit testing place them.
    std::vector<Token> Tokens() const {
        std::vector<Token> tokens;
        for (std::int32_t page = 0; page < layout.pageCount(); ++page) {
            view::PageWalk walk(layout, {text.data(), text.size()}, page);
            while (walk.Next()) {
                const layout::LayoutState& s = walk.state();
                if (layout::IsTextToken(s.tokenKind) && s.tokenKind != layout::TokenKind::Space)
                    tokens.push_back({text.substr(s.tokenStart, s.tokenEnd - s.tokenStart),
                                      s.tokenStart, s.tokenEnd, s.tokenKind, walk.AtLineStart()});
            }
        }
        return tokens;
    }

    // The fonts chosen and the texts drawn on the first page, in order.
    std::vector<std::string> FontsAndTexts() {
        view::RecordingCanvas canvas;
        layout.GoToPage(0);
        view::PaintPage(canvas, canvas, layout, {text.data(), text.size()}, {});
        std::vector<std::string> drawn;
        for (const std::string& call : canvas.calls()) {
            if (call.rfind("font", 0) == 0) drawn.push_back(call);
            if (call.rfind("text", 0) == 0) drawn.push_back(call.substr(call.rfind(' ') + 1));
        }
        return drawn;
    }

    // The units of each line's text tokens, spaces left out.
    std::vector<std::u16string> Lines() const {
        std::vector<std::u16string> lines;
        for (const Token& token : Tokens()) {
            if (token.lineStart || lines.empty()) lines.emplace_back();
            lines.back() += token.units;
        }
        return lines;
    }
};

// Letters the fixed measures do not know are as wide as an ideograph; what matters here is
// which token holds them, not their width.
TEST_F(ScriptRuns, RealProseTakesNoCellAndNeitherTokensNorLinesCutAClusterOrAWord) {
    for (const auto& [name, prose] : ScriptTexts()) {
        SCOPED_TRACE(name);
        LayOutUnicode(prose, {0, 0, 400, 300});
        const std::set<std::size_t> clusters = IcuBoundaries(text, UBRK_CHARACTER);
        const std::set<std::size_t> lineBreaks = IcuBoundaries(text, UBRK_LINE);
        const std::vector<Token> tokens = Tokens();
        ASSERT_GT(tokens.size(), 50u);
        int lineStarts = 0;
        for (const Token& token : tokens) {
            EXPECT_EQ(token.kind, layout::TokenKind::Word) << "unit " << token.start;
            EXPECT_TRUE(clusters.count(token.start) && clusters.count(token.end)) << token.start;
            if (token.lineStart && token.start > 0) {
                ++lineStarts;
                EXPECT_TRUE(lineBreaks.count(token.start)) << "a line starts at " << token.start;
            }
        }
        EXPECT_GT(lineStarts, 5);
    }
}

TEST_F(ScriptRuns, ARunIsDrawnWholeAsTheFontShapesIt) {
    LayOutUnicode(u"Série naïve fellow’s “Grub, ho!”", {0, 0, 400, 62});
    view::RecordingCanvas canvas;
    layout.GoToPage(0);
    view::PaintPage(canvas, canvas, layout, {text.data(), text.size()}, {});
    std::vector<std::string> texts;
    for (const std::string& call : canvas.Only("text"))
        if (call.back() != ' ') texts.push_back(call.substr(call.rfind(' ') + 1));
    EXPECT_EQ(texts, (std::vector<std::string>{"Série", "naïve", "fellow’s", "“Grub,", "ho!”"}));
}

// In vertical writing ideographs stand upright in their cells and a Latin word lies on its
// side as one run.
TEST_F(ScriptRuns, AVerticalColumnTurnsALatinRunWhole) {
    settings.Display = 1;
    LayOutUnicode(u"中文Debian文");
    EXPECT_EQ(FontsAndTexts(), (std::vector<std::string>{"font main", "中", "文", "font rotated",
                                                         "Debian", "font main", "文"}));
}

// A book that sets its letters upright (text-orientation: upright) has each of them stand
// in a cell of its own, as the ideographs do, in a vertical column only.
TEST_F(ScriptRuns, UprightLettersTakeACellEachInAColumn) {
    struct Case {
        std::uint32_t display;
        std::vector<std::string> drawn;
    } cases[] = {
        {1, {"font main", "中", "D", "e", "b", "文"}},
        {0, {"font main", "中", "Deb", "文"}},
    };
    for (const Case& c : cases) {
        settings.Display = c.display;
        layout.SetWidthRules({true, layout::AmbiguousWidth::ByNeighbours, {}, true});
        LayOut(u"中Deb文", {0, 0, 200, 200});
        EXPECT_EQ(FontsAndTexts(), c.drawn) << "display " << c.display;
    }
}

// A line of 80 pixels holds five ideographs or ten narrow units (16 and 8 pixels).
TEST_F(ScriptRuns, NoLineEndsWhereUax14ForbidsIt) {
    struct Case {
        std::u16string text;
        bool cjkRules;
        std::vector<std::u16string> lines;
    } cases[] = {
        // An opening bracket never ends a line, before a Latin word too.
        {u"中文中文（ab）", false, {u"中文中文", u"（ab）"}},
        {u"中文中文（ab）", true, {u"中文中文", u"（ab）"}},
        // Nor does a closing mark or a "!" start one, even after a space.
        {u"Bonjour !", false, {u"Bonjour!"}},
        {u"ab Bonjour !", false, {u"ab", u"Bonjour!"}},
        {u"aaaa bbbb ;", false, {u"aaaa", u"bbbb;"}},
        // A hyphen lets the line end after it; a number after one does not.
        {u"aaaaaaa-bbbbbbb", false, {u"aaaaaaa-", u"bbbbbbb"}},
        {u"aaaaaaa UTF-16", false, {u"aaaaaaa", u"UTF-16"}},
        // A word wider than the line is cut where it fills one.
        {u"abcdefghijklmn", false, {u"abcdefghij", u"klmn"}},
    };
    for (const Case& c : cases) {
        settings.LineBreakRules = c.cjkRules ? 1 : 0;
        LayOutUnicode(c.text);
        EXPECT_EQ(Lines(), c.lines) << (c.cjkRules ? "with" : "without") << " the CJK rules";
    }
}

// UAX #14 lets a line end after spaces (LB18), so they end the line they follow, as under
// the legacy rule; a space that does not fit goes to the next line and takes no room there.
// One line a page of ten narrow units, so that the pages are the lines.
TEST_F(ScriptRuns, ALineEndsAfterItsSpaces) {
    const struct {
        std::u16string text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"aaaa bbbbbbb cc", {u"aaaa ", u"bbbbbbb cc"}},
        {u"aaaaaaaaa bbb", {u"aaaaaaaaa ", u"bbb"}},
        {u"aaaaaaaaaa bbb", {u"aaaaaaaaaa", u" bbb"}},
        // What may not start a line still takes the word before the spaces along.
        {u"aaaa bbbbb !", {u"aaaa ", u"bbbbb !"}},
    };
    for (const auto& c : cases) {
        LayOutUnicode(c.text, {0, 0, 92, 22});
        EXPECT_EQ(PageTexts(), c.lines);
    }
}

TEST_F(ScriptRuns, TheLegacyRuleStillGivesEveryUnitFromA1ACell) {
    LayOut(u"Série");
    std::vector<layout::TokenKind> kinds;
    for (const Token& token : Tokens()) kinds.push_back(token.kind);
    using enum layout::TokenKind;
    EXPECT_EQ(kinds, (std::vector<layout::TokenKind>{Word, Wide, Word}));
}

}  // namespace
