#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/Tokenizer.h"
#include "support/LayoutFixture.h"

namespace {

using layout::TokenKind;
using namespace testing_support;

// One row of expected or actual output. breakAfter defaults to false so that only tokens ending
// their line have to name it.
struct Token {
    TokenKind kind;
    std::uint32_t start;
    std::uint32_t next;  // scanPos after the token
    std::int32_t width;
    bool breakAfter = false;
    bool operator==(const Token&) const = default;
};

// Lets a failed comparison print readable tokens; it has to share the namespace of Token for the
// test library to find it.
std::ostream& operator<<(std::ostream& out, const Token& t) {
    return out << "{kind " << static_cast<int>(t.kind) << ", " << t.start << ".." << t.next
               << ", width " << t.width << (t.breakAfter ? ", break" : "") << "}";
}

class Tokenizer : public ::testing::Test, public LayoutFixture {
protected:
    // Every token of `units` as the painters read them, with the line ends the layout joined.
    std::vector<Token> Tokens(std::u16string units) {
        LayOut(std::move(units));
        layout::TokenRules rules = layout.Rules();
        state = {};
        state.Begin(0, static_cast<std::uint32_t>(text.size()), 20, 0, settings.FontCRef);
        layout::JoinedLineCursor joined(layout.pages().joined(), 0);
        std::vector<Token> tokens;
        while (layout::NextToken(state, Text(), rules, joined)) {
            tokens.push_back({state.tokenKind, state.tokenStart, state.scanPos, state.tokenWidth,
                              state.breakAfter});
            state.tokenStart = state.scanPos;
        }
        return tokens;
    }

    // A member and not a local, so tests can read the colour, link and sizes in force after the
    // last token.
    layout::LayoutState state;
};

TEST_F(Tokenizer, CutsAndMeasuresTokens) {
    // Narrower than the usual 8, so a bracket merged into the word before it or measured as a
    // letter would show in the widths.
    metrics.SetWidth(u'(', 5);
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<Token> tokens;
    };
    // Widths come from 8 for a narrow unit and 16 for a wide one: "ab1" is 3 * 8 = 24 and a TAB 2
    // * 16 = 32. The marks start at 0, 4, 8 and 13, since b and d take four units and the others
    // five. A code cut short becomes one control token up to the end of the text, so nothing is
    // read past it.
    const Case cases[] = {
        {"a run of letters and digits ends before punctuation, which stands alone",
         u"ab1(", {{TokenKind::Word, 0, 3, 24}, {TokenKind::Word, 3, 4, 5}}},
        {"spaces are tokens of their own",
         u"a b", {{TokenKind::Word, 0, 1, 8}, {TokenKind::Space, 1, 2, 8}, {TokenKind::Word, 2, 3, 8}}},
        {"every ideograph is a token of one wide advance",
         u"國國a", {{TokenKind::Wide, 0, 1, 16}, {TokenKind::Wide, 1, 2, 16}, {TokenKind::Word, 2, 3, 8}}},
        {"a surrogate pair is one wide character",
         u"\xD840\xDC00x", {{TokenKind::Wide, 0, 2, 16}, {TokenKind::Word, 2, 3, 8}}},
        {"a lone surrogate is a one-unit token",
         u"\xD840x\xDC00", {{TokenKind::Wide, 0, 1, 16}, {TokenKind::Word, 1, 2, 8}, {TokenKind::Wide, 2, 3, 16}}},
        {"a TAB is two wide advances and never breaks; other controls are invisible",
         u"\t\n\x0003", {{TokenKind::Control, 0, 1, 32}, {TokenKind::Control, 1, 2, 0}, {TokenKind::Control, 2, 3, 0}}},
        {"marks b and d take four units, r and other letters five; r and others end the line",
         MarkCode(u'b') + MarkCode(u'd') + MarkCode(u'r') + MarkCode(u'x'),
         {{TokenKind::Mark, 0, 4, 0}, {TokenKind::TabStop, 4, 8, 0},
          {TokenKind::Rule, 8, 13, 0, true}, {TokenKind::Mark, 13, 18, 0, true}}},
        {"a code of an unknown kind is a four-unit style code; a span end takes three",
         CodeUnits(0x0009, 5) + EndLink() + u"a",
         {{TokenKind::Style, 0, 4, 0}, {TokenKind::Style, 4, 7, 0}, {TokenKind::Word, 7, 8, 8}}},
        {"a code cut off by the end of the text is a control token that ends there",
         u"a" + std::u16string{layout::kCodeStart, layout::kCodeMark},
         {{TokenKind::Word, 0, 1, 8}, {TokenKind::Control, 1, 3, 0}}},
        {"a five-unit mark missing its last unit is cut off too",
         u"a" + MarkCode(u'r').substr(0, 4),
         {{TokenKind::Word, 0, 1, 8}, {TokenKind::Control, 1, 5, 0}}},
        {"a span end missing its third unit is cut off too",
         std::u16string{layout::kSpanEnd, 7}, {{TokenKind::Control, 0, 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tokens(c.text), c.tokens);
    }
}

TEST_F(Tokenizer, ARuleAddsABlankLineToItsLine) {
    Tokens(u"a" + MarkCode(u'r'));
    // Twice the 20 that Tokens() passes to Begin.
    EXPECT_EQ(state.lineHeight, 40);
}

TEST_F(Tokenizer, ColourAndLinkCodes) {
    settings.HyperCRef = 0x00AA0000;
    settings.NameCRef = 0x000000BB;
    settings.FontCRef = 0x00111111;
    struct Case {
        const char* name;
        std::u16string text;
        bool useFontColor;
        platform::ColorRef color;
        std::int32_t linkState;
        TokenKind lastKind;
    };
    // A link state is the target plus one, so chapter 4 gives 5, name tag 0 gives 1, and 0 means
    // no link. The argument of a span end selects what ends: 7 and 3 reset the colour and keep the
    // link, while other values clear both. Colours are not stacked, so ending a font colour inside
    // a link returns to FontCRef and not to HyperCRef.
    const Case cases[] = {
        {"a chapter link", ChapterLink(4) + u"a", true, 0x00AA0000, 5, TokenKind::Word},
        {"a name-tag link", NameLink(0) + u"a", true, 0x00AA0000, 1, TokenKind::Word},
        {"a name tag colours without a link", NameTag(3), true, 0x000000BB, 0, TokenKind::Style},
        {"a font colour inside a link keeps the underline",
         ChapterLink(1) + FontColor(0x1234), true, 0x00001234, 2, TokenKind::Style},
        {"the font colour's end returns to the text colour, not the link's",
         ChapterLink(1) + FontColor(0x1234) + SpanEnd(7), true, 0x00111111, 2, TokenKind::Style},
        {"a name tag's end keeps the link", NameLink(1) + SpanEnd(3), true, 0x00111111, 2,
         TokenKind::Style},
        {"any other end ends the link", ChapterLink(1) + SpanEnd(9), true, 0x00111111, 0,
         TokenKind::Style},
        {"without UseFontColor a colour code is an invisible control",
         ChapterLink(1) + FontColor(0x1234), false, 0x00AA0000, 2, TokenKind::Control},
        {"without UseFontColor the colour's end still resets the colour",
         ChapterLink(1) + FontColor(0x1234) + SpanEnd(7), false, 0x00111111, 2, TokenKind::Style},
        {"an end without a start only resets", SpanEnd(0), true, 0x00111111, 0, TokenKind::Style},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.UseFontColor = c.useFontColor;
        std::vector<Token> tokens = Tokens(c.text);
        EXPECT_EQ(state.textColor, c.color);
        EXPECT_EQ(state.linkState, c.linkState);
        EXPECT_EQ(tokens.back().kind, c.lastKind);
    }
    // Chapter 1 and name tag 1 both give link state 2, so linkToChapter is what tells them apart.
    // The later link decides it, whatever came before.
    Tokens(ChapterLink(1) + NameLink(2));
    EXPECT_FALSE(state.linkToChapter);
    Tokens(NameLink(2) + ChapterLink(1));
    EXPECT_TRUE(state.linkToChapter);
}

TEST_F(Tokenizer, PicturesTakeTheirSizeAlongTheLine) {
    settings.CharSpace = 3;
    settings.LineSpace = 5;
    pictures.sizes = {{1, {30, 12}}, {2, {0, 12}}, {3, {30, 0}}};
    struct Case {
        const char* name;
        std::uint32_t display;
        char16_t entry;
        TokenKind kind;
        std::int32_t width;
        std::int32_t height;
    };
    // CharSpace is added along the line and LineSpace across it. Entry 1 is 30 by 12, so portrait
    // gives 30 + 3 and 12 + 5, while the rotated displays swap the sides first: 12 + 3 and 30 + 5.
    // A picture with a side of 0 becomes a control token and gets no spacing.
    const Case cases[] = {
        {"portrait: the width along the line, spacing added", 0, 1, TokenKind::Picture, 33, 17},
        {"rotated: the height along the line", 1, 1, TokenKind::Picture, 15, 35},
        {"landscape too", 2, 1, TokenKind::Picture, 15, 35},
        {"no width: no gap at all", 0, 2, TokenKind::Control, 0, 12},
        {"no height: a gap of its width, without spacing", 0, 3, TokenKind::Control, 30, 0},
        {"an entry the book lacks has no size", 0, 9, TokenKind::Control, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.Display = c.display;
        std::vector<Token> tokens = Tokens(Picture(c.entry));
        // Stops the test before tokens[0] is read from an empty list.
        ASSERT_EQ(tokens.size(), 1u);
        EXPECT_EQ(tokens[0].kind, c.kind);
        EXPECT_EQ(state.tokenWidth, c.width);
        EXPECT_EQ(state.tokenHeight, c.height);
        // The index is kept even for entry 9, which has no size to look up.
        EXPECT_EQ(state.pictureIndex, c.entry);
    }
}

}  // namespace

namespace {

// Under unicode rules a run of proportional text is shaped and drawn as a whole, so it must
// keep to one direction: a token set at two levels would be drawn in the wrong order. The
// texts are from Debian's message catalogues (apt and gdk-pixbuf, Arabic and Hebrew), with
// their %s and %lu filled in as apt fills them.
TEST_F(Tokenizer, UnderUnicodeRulesARunKeepsToOneDirection) {
    layout.SetWidthRules({true, layout::AmbiguousWidth::ByNeighbours});
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> words;  // the Word tokens, spaces left out
    };
    const Case cases[] = {
        {"a name after an Arabic prefix that nothing lets a line end in",
         u"الاتصال بـdeb.debian.org", {u"الاتصال", u"بـ", u"deb.debian.org"}},
        {"digits after Arabic letters and a colon",
         u"جلب:1 http", {u"جلب:", u"1", u"http"}},
        {"brackets and stops go with the word they touch",
         u"(ملف TIFF رديء).", {u"(ملف", u"TIFF", u"رديء)."}},
        {"text of one direction is cut only where lines may end",
         u"IOBuffer 8. x86_64", {u"IOBuffer", u"8.", u"x86_64"}},
        {"an embedding code stands alone", u"\u202Bהקצאת", {u"\u202B", u"הקצאת"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::u16string> words;
        for (const Token& token : Tokens(c.text))
            if (token.kind == TokenKind::Word) words.push_back(text.substr(token.start, token.next - token.start));
        EXPECT_EQ(words, c.words);
    }
}

}  // namespace
