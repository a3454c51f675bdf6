// Words cut with a hyphen at a line's end, by the patterns of the book's language: where
// real French and German prose is cut, which words are cut at all, that pagination, the
// passes laid out ahead and the page walk cut the same, and that the drawn hyphen is no
// part of the text that is hit, selected and copied.

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout/BackgroundPagination.h"
#include "layout/HyphenDictionaries.h"
#include "layout/Paginate.h"
#include "support/LayoutFixture.h"
#include "support/ScriptTexts.h"
#include "view/InvertRange.h"
#include "view/PagePainter.h"
#include "view/PageWalk.h"
#include "view/RecordingCanvas.h"
#include "view/SelectedText.h"
#include "view/TokenBoxes.h"

namespace {

using namespace testing_support;
using Lines = std::vector<std::u16string>;

constexpr std::int32_t kNarrow = 8;  // the fixture's width of every letter, and of a hyphen

struct Placed {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    layout::TokenKind kind = layout::TokenKind::None;
    std::int32_t x = 0;
    std::int32_t width = 0;
    char16_t hyphen = 0;
};

struct Line {
    std::vector<Placed> tokens;  // the text tokens
    bool ended = false;          // by a line end or a cut word, not for want of room
};

// How many letters of `word` come before each cut the dictionary allows in it; none for a
// word shorter than five letters or all in capitals.
std::vector<std::uint32_t> CutsOf(const layout::Hyphenator& hyphenator, const std::u32string& word) {
    std::vector<std::uint32_t> cuts;
    bool capitals = true;
    std::u32string lower;
    for (char32_t c : word) {
        capitals = capitals && u_isupper(static_cast<UChar32>(c));
        lower += static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    }
    if (word.size() < 5 || capitals) return cuts;
    std::vector<bool> after;
    hyphenator.Points(lower, after);
    for (std::uint32_t i = 0; i < after.size(); ++i)
        if (after[i]) cuts.push_back(i + 1);
    return cuts;
}

class HyphenatedLines : public ::testing::Test, public LayoutFixture {
protected:
    // A chapter book's line ends all end paragraphs.
    HyphenatedLines() { settings.SmartCR = 0; }

    void LayOutIn(const std::string& language, std::u16string units, platform::Rect client) {
        layout.SetWidthRules({true, layout::AmbiguousWidth::Proportional, language});
        LayOut(std::move(units), client);
    }

    // The tokens of every line of every page, as the painter and hit testing place them.
    std::vector<Line> WalkedLines(std::uint32_t* walked = nullptr) const {
        std::vector<Line> lines;
        const layout::PageGeometry& g = layout.geometry();
        for (std::int32_t page = 0; page < layout.pageCount(); ++page) {
            view::PageWalk walk(layout, {text.data(), text.size()}, page);
            std::int32_t line = -1;
            while (walk.Next()) {
                const layout::LayoutState& s = walk.state();
                if (walked) *walked += s.scanPos - s.tokenStart;
                if (walk.lineOffset() != line || lines.empty()) lines.emplace_back();
                line = walk.lineOffset();
                EXPECT_LE(walk.lineOffset() + s.lineHeight, g.pageBottom - g.textArea.top)
                    << "page " << page << " overflows at unit " << s.tokenStart;
                if (layout::IsTextToken(s.tokenKind))
                    lines.back().tokens.push_back(
                        {s.tokenStart, s.tokenEnd, s.tokenKind, walk.x(), s.tokenWidth, s.hyphen});
                if (s.breakAfter || s.hyphen) lines.back().ended = true;
            }
        }
        return lines;
    }

    // The units of each one-line page, with the hyphen drawn at a cut shown as '-'.
    Lines ShownLines() const {
        Lines shown;
        for (const Line& line : WalkedLines()) {
            shown.emplace_back();
            for (const Placed& token : line.tokens) {
                shown.back() += text.substr(token.start, token.end - token.start);
                if (token.hyphen) shown.back() += u'-';
            }
        }
        return shown;
    }

    // The letters from `at` on (the texts are precomposed: a unit a letter).
    std::u32string LettersFrom(std::uint32_t at) const {
        std::u32string letters;
        for (; at < text.size() && u_isalpha(text[at]); ++at) letters += text[at];
        return letters;
    }

    // `cut` ends its line at a cut of the dictionary's, with two letters at least on each
    // side, and no later cut of its word would have fitted; `next` begins the rest.
    void ExpectLastCutThatFits(const layout::Hyphenator& hyphenator, const Placed& cut,
                               const Placed& next) const {
        EXPECT_EQ(cut.hyphen, 0x2010);
        EXPECT_EQ(cut.width, kNarrow * std::int32_t(cut.end - cut.start + 1));
        EXPECT_EQ(next.start, cut.end) << "the rest of the word starts the next line";
        std::uint32_t word = cut.end;
        while (word > cut.start && u_isalpha(text[word - 1])) --word;
        const std::vector<std::uint32_t> cuts = CutsOf(hyphenator, LettersFrom(word));
        const std::uint32_t at = cut.end - word;
        EXPECT_NE(std::find(cuts.begin(), cuts.end(), at), cuts.end()) << "unit " << cut.end;
        EXPECT_GE(at, 2u);
        EXPECT_GE(LettersFrom(word).size() - at, 2u);
        for (std::uint32_t later : cuts) {
            if (later <= at) continue;
            EXPECT_GT(cut.x + kNarrow * std::int32_t(word - cut.start + later + 1),
                      layout.geometry().lineRight)
                << "a later cut of the word at unit " << word << " fitted";
        }
    }

    // The line ended for want of room: where `next` starts with a word, the word was offered
    // the room after `last`, and none of its cuts fitted there.
    void ExpectNoCutFitted(const layout::Hyphenator& hyphenator, const Placed& last,
                           const Placed& next) const {
        if (next.kind != layout::TokenKind::Word) return;
        const std::int32_t pen = last.x + last.width;
        for (std::uint32_t at : CutsOf(hyphenator, LettersFrom(next.start)))
            EXPECT_GT(pen + kNarrow * std::int32_t(at + 1), layout.geometry().lineRight)
                << "a cut of the word at unit " << next.start << " fitted";
    }
};

const std::u16string& Prose(const std::string& name) {
    static const std::map<std::string, std::u16string> texts = [] {
        std::map<std::string, std::u16string> all;
        for (const ScriptText& t : ScriptTexts()) all[t.name] = t.text;
        return all;
    }();
    return texts.at(name);
}

// Whether the page tables the passes laid out ahead from each page find are the pass over
// the whole text's from there.
void ExpectPagesAheadAgree(HyphenatedLines& f) {
    const std::vector<std::uint32_t> starts = f.Starts();
    const layout::TokenRules rules = f.layout.Rules();
    for (std::size_t page = 1; page + 1 < starts.size(); ++page) {
        layout::PageTable ahead;
        layout::PaginateAhead(ahead, f.Text(), f.layout.geometry(), rules, false,
                              layout::PassStartAt(f.Text(), starts[page], rules, false),
                              static_cast<std::int32_t>(starts.size()));
        std::vector<std::uint32_t> found;
        for (const layout::PageEntry& row : ahead.rows()) found.push_back(row.start);
        EXPECT_EQ(found, std::vector<std::uint32_t>(starts.begin() + page, starts.end()))
            << "from page " << page;
    }
}

// At every width from about fifteen letters to thirty, five lines a page: each cut word ends
// its line with the last cut of the dictionary that fits, two letters at least on each
// side; no word goes whole to the next line where one of its cuts would have fitted; the
// pages the walk paints hold their lines and the whole text, and the passes laid out ahead
// from each page find the same pages as the pass over the whole.
TEST_F(HyphenatedLines, RealFrenchAndGermanLinesEndWithTheLastCutThatFits) {
    int cut = 0;
    for (const std::string language : {"fr", "de"}) {
        const auto hyphenator = layout::HyphenDictionaries::Installed().For(language);
        ASSERT_NE(hyphenator, nullptr) << language;
        for (std::int32_t along = 140; along <= 260; along += 6) {
            SCOPED_TRACE(language + " " + std::to_string(along));
            LayOutIn(language, Prose(language), {0, 0, along, 102});
            std::uint32_t walked = 0;
            const std::vector<Line> lines = WalkedLines(&walked);
            EXPECT_EQ(walked, text.size());
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                if (lines[i].tokens.empty() || lines[i + 1].tokens.empty()) continue;
                for (const Placed& token : lines[i].tokens)
                    EXPECT_LE(token.x + token.width, layout.geometry().lineRight);
                if (lines[i].tokens.back().hyphen) {
                    ++cut;
                    ExpectLastCutThatFits(*hyphenator, lines[i].tokens.back(), lines[i + 1].tokens.front());
                } else if (!lines[i].ended) {
                    ExpectNoCutFitted(*hyphenator, lines[i].tokens.back(), lines[i + 1].tokens.front());
                }
            }
            ExpectPagesAheadAgree(*this);
        }
    }
    EXPECT_GT(cut, 40);
}

// Smart line feed joins line ends from the text's first line break on, in the text itself.
// A cut, which comes and goes with the page's width, is no such break: were it one, the
// narrow page would join the first paragraph's line end (its sentences made to run on
// across it), and the wide page laid out again would keep it joined. One line a page.
TEST_F(HyphenatedLines, ACutIsNoLineBreakOfTheTextsForSmartLineFeed) {
    settings.SmartCR = 1;
    std::u16string prose = Prose("fr");
    for (char16_t& unit : prose)
        if (unit == u'.') unit = u' ';
    LayOutIn("fr", prose, {0, 0, 5000, 22});
    const std::vector<std::uint32_t> wide = Starts();
    layout.ComputeGeometry({0, 0, 140, 22});
    layout.Relayout(Text(), {});
    ASSERT_GT(layout.pageCount(), 20);
    layout.ComputeGeometry({0, 0, 5000, 22});
    layout.Relayout(Text(), {});
    EXPECT_EQ(Starts(), wide);
}

// A long book's pages are counted on a thread while the window paints from the same
// patterns: the thread's table is the window's own pass's.
TEST_F(HyphenatedLines, TheCountOnAThreadCutsAsTheWindowDoes) {
    std::u16string book;
    for (int i = 0; i < 40; ++i) book += Prose(i % 2 ? "fr" : "de");
    LayOutIn("de", book, {0, 0, 170, 102});
    const layout::PageTable& table = layout.pages();
    ASSERT_GT(table.pageCount(), 200);
    std::u16string counted = book;
    layout::BackgroundPagination background;
    ASSERT_TRUE(background.Start({counted.data(), counted.size()}, layout.geometry(),
                                 layout.Rules(), false, nullptr));
    int cuts = 0;
    while (!background.Ready()) {
        for (const Line& line : WalkedLines())
            for (const Placed& token : line.tokens) cuts += token.hyphen != 0;
    }
    EXPECT_GT(cuts, 0);
    const std::optional<layout::PageTable> result = background.Take();
    ASSERT_TRUE(result);
    std::vector<std::uint32_t> starts;
    for (const layout::PageEntry& row : result->rows()) starts.push_back(row.start);
    EXPECT_EQ(starts, Starts());
}

// One line a page of ten letters: which words are cut, and where.
TEST_F(HyphenatedLines, OnlyWordsOfFiveLettersOrMoreNotAllCapitalsAndWithoutDigitsAreCut) {
    const struct {
        const char* what;
        std::u16string text;
        Lines lines;
    } cases[] = {
        {"the last cut whose part fits with its hyphen", u"ab extraordinaire",
         {u"ab extra-", u"ordinaire"}},
        {"a capital first letter", u"ab Extraordinaire", {u"ab Extra-", u"ordinaire"}},
        {"the letters of a cluster stay together: é written with a combining accent",
         u"ab e\u0301le\u0301phant", {u"ab e\u0301le\u0301-", u"phant"}},
        {"the same word composed", u"ab éléphant", {u"ab élé-", u"phant"}},
        {"a word of five letters", u"abcdef fenêtre", {u"abcdef fe-", u"nêtre"}},
        {"not one of four", u"abcdef joli", {u"abcdef ", u"joli"}},
        {"nor one of capitals", u"ab EXTRAORDINAIRE", {u"ab ", u"EXTRAORDIN", u"AIRE"}},
        {"nor one with a digit", u"ab extra0rdinaire", {u"ab ", u"extra0rdin", u"aire"}},
        {"nor one of two scripts (a Cyrillic а)", u"ab extrаordinaire",
         {u"ab ", u"extrаordin", u"aire"}},
        {"nor where no cut fits", u"abcdefgh extraordinaire",
         {u"abcdefgh ", u"extraordin", u"aire"}},
        {"a word wider than the line at its start is cut where the line ends",
         u"extraordinaire", {u"extraordin", u"aire"}},
        {"after an elision", u"ab l’extraordinaire", {u"ab l’ex-", u"traordinai", u"re"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayOutIn("fr", c.text, {0, 0, 92, 22});
        EXPECT_EQ(ShownLines(), c.lines);
    }
}

TEST_F(HyphenatedLines, NothingIsCutWithTheSettingOffOrWithoutTheLanguagesPatterns) {
    const struct {
        const char* what;
        std::uint32_t hyphenate;
        const char* language;
    } cases[] = {{"the setting off", 0, "fr"},
                 {"no language", 1, ""},
                 {"a language without patterns here", 1, "ja"},
                 {"a tag that names none", 1, "../fr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.Hyphenate = c.hyphenate;
        LayOutIn(c.language, Prose("fr"), {0, 0, 160, 102});
        for (const Line& line : WalkedLines())
            for (const Placed& token : line.tokens) ASSERT_EQ(token.hyphen, 0) << token.start;
        for (std::int32_t page = 0; page < layout.pageCount(); ++page) {
            layout.GoToPage(page);
            view::RecordingCanvas canvas;
            view::PaintPage(canvas, canvas, layout, Text(), {});
            for (const std::string& call : canvas.Only("text"))
                EXPECT_EQ(call.find("\u2010"), std::string::npos) << call;
        }
    }
}

// "ab extra-" above "ordinaire cd": the painter draws the first part with its hyphen, as
// one text; the pen and a selection over the two parts take the book's units only.
TEST_F(HyphenatedLines, TheHyphenIsDrawnButNeitherHitNorSelectedNorCopied) {
    LayOutIn("fr", u"ab extraordinaire cd", kClient);
    view::RecordingCanvas canvas;
    view::PaintPage(canvas, canvas, layout, Text(), {});
    std::vector<std::string> drawn;
    for (const std::string& call : canvas.Only("text"))
        if (call.back() != ' ') drawn.push_back(call.substr(call.find(' ') + 1));
    EXPECT_EQ(drawn, (std::vector<std::string>{"10,4 ab", "34,4 extra\u2010", "10,24 ordinaire",
                                               "10,44 cd"}));

    view::TokenBoxes boxes(layout, Text());
    view::TokenBox box;
    std::vector<view::TokenBox> words;
    while (boxes.Next(box))
        if (text[box.start] != u' ') words.push_back(box);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[1].end - words[1].start, 5u);
    EXPECT_EQ(words[1].box.right - words[1].box.left, 6 * kNarrow) << "the box takes the hyphen in";
    EXPECT_EQ(view::SelectedText(Text(), words[1].start, words[2].end), u"extraordinaire");

    view::RecordingCanvas inverted;
    view::InvertRange(inverted, layout, Text(), words[1].start, words[2].end);
    EXPECT_EQ(inverted.Only("invert").size(), 2u);
}

}  // namespace
