#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "search/Barrier.h"
#include "search/TextSearch.h"
#include "search/UpperCase.h"
#include "support/LayoutFixture.h"

namespace {

using testing_support::EndLink;
using testing_support::FontColor;
using testing_support::MarkCode;
using testing_support::NameLink;
using testing_support::NameTag;
using testing_support::SpanEnd;

enum Direction { Forward, Backward };
constexpr std::optional<std::uint32_t> kNone;

struct Case {
    const char* name;
    std::u16string text;
    std::u16string typed;   // upper-cased before the search, as Find does
    Direction direction;
    std::uint32_t at;       // from (forwards) or before (backwards)
    std::optional<std::uint32_t> expected;
};

// The search folds the units of the text but takes the pattern as it is, so the typed text has to
// be in capitals before the call.
std::optional<std::uint32_t> Run(const Case& c) {
    std::u16string pattern = search::UpperCase(c.typed);
    std::span<const char16_t> text(c.text.data(), c.text.size());
    return c.direction == Forward ? search::SearchForward(text, c.at, pattern)
                                  : search::SearchBackward(text, c.at, pattern);
}

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c), c.expected);
    }
}

TEST(TextSearch, AsciiLettersMatchInEitherCaseOtherLettersOnlyAsCapitals) {
    Check({
        {"capitals", u"xx ABC", u"abc", Forward, 0, 3},
        {"mixed", u"xx Abc", u"abc", Forward, 0, 3},
        {"small", u"xx abc", u"abc", Forward, 0, 3},
        {"typed in capitals", u"xx abc", u"ABC", Forward, 0, 3},
        {"small accented letter in the text", u"caf\u00e9", u"caf\u00e9", Forward, 0, kNone},
        {"capital accented letter in the text", u"caf\u00c9", u"caf\u00e9", Forward, 0, 0},
        {"Greek small in the text", u"\u03b1\u03b2", u"\u03b1\u03b2", Forward, 0, kNone},
        {"Greek capitals in the text", u"\u0391\u0392", u"\u03b1\u03b2", Forward, 0, 0},
        {"backwards the same", u"Abc caf\u00e9 ABC", u"abc", Backward, 12, 9},
    });
}

// A line end smart line feed joins on the page is the book's CR in the text: a phrase
// across it does not match, as across any line end.
TEST(TextSearch, CodesAreBarriersNoMatchCrosses) {
    Check({
        {"colour code in a word", u"wo" + FontColor(0x00FF) + u"rd", u"word", Forward, 0, kNone},
        {"link code in a word", u"wo" + NameLink(3) + u"rd", u"word", Forward, 0, kNone},
        {"span end in a word", u"wo" + EndLink() + u"rd", u"word", Forward, 0, kNone},
        {"a line end in a phrase", u"red\rfox", u"redfox", Forward, 0, kNone},
        {"backwards over a code", u"wo" + FontColor(0x00FF) + u"rd", u"word", Backward, 9, kNone},
        {"backwards over a line end", u"red\r\nfox", u"redfox", Backward, 8, kNone},
        {"word right after a code", FontColor(0x00FF) + u"word", u"word", Forward, 0, 4},
        {"word right before an end", u"word" + SpanEnd(7), u"word", Forward, 0, 0},
        {"word between line ends", u"a\rword\rb", u"word", Backward, 8, 2},
        {"CR and TAB are ordinary", u"a\rb\tc", u"a\rb\tc", Forward, 0, 0},
        {"a pattern holding a barrier unit", u"red\u0002fox", u"red\u0002fox", Forward, 0, kNone},
    });
}

// An argument unit may hold any value; read from the start of the code it is never text
// and never the start of another code.
TEST(TextSearch, ArgumentUnitsAreNeitherTextNorCodeStarts) {
    std::u16string taggedAb = NameTag(5) + u"AB";  // the tag's fourth unit is 0x0001
    // Taken for a code start, that 0x0001 would swallow A and B as its arguments. Read from the
    // tag's own start it is the last of four units, and text resumes at 4.
    Check({
        {"colour value like a letter", FontColor(u'A') + u"B", u"AB", Forward, 0, kNone},
        {"colour value like a letter, backwards", FontColor(u'A') + u"B", u"AB", Backward, 5, kNone},
        {"tag whose last unit is 0x0001", taggedAb, u"AB", Forward, 0, 4},
        {"the same backwards", taggedAb, u"AB", Backward, 6, 4},
        {"a five-unit mark leaves its last unit ordinary", MarkCode(u'r') + u"A", u"A", Forward, 0, 5},
    });
}

TEST(TextSearch, ForwardStartsAtFromAndBackwardTakesTheLastMatchEndingByBefore) {
    // Backwards, `at` limits where a match ends, not where it starts: with 10, the "abc" at 8
    // would end at 11, so the one at 4 is taken. A position past the end finds nothing forwards
    // and counts as the end backwards.
    Check({
        {"at from", u"abc abc", u"abc", Forward, 4, 4},
        {"after from", u"abc abc", u"abc", Forward, 1, 4},
        {"at the very end", u"xxab", u"ab", Forward, 0, 2},
        {"cut by the end", u"xxa", u"ab", Forward, 0, kNone},
        {"from past the end", u"abc", u"abc", Forward, 9, kNone},
        {"the last", u"abc abc abc", u"abc", Backward, 11, 8},
        {"one that ends after before is passed", u"abc abc abc", u"abc", Backward, 10, 4},
        {"ending exactly at before", u"abc abc abc", u"abc", Backward, 3, 0},
        {"nothing before", u"abc abc abc", u"abc", Backward, 2, kNone},
        {"overlapping candidates", u"AAA", u"aa", Backward, 3, 1},
        {"before past the end", u"abc abc", u"abc", Backward, 99, 4},
        {"empty pattern", u"abc", u"", Forward, 0, kNone},
        {"empty text", u"", u"a", Backward, 0, kNone},
    });
}

// The scan never reads past the text, whatever a code at its end claims.
TEST(TextSearch, CodesCutByTheEndOfTheText) {
    // In the second row the code claims more units than the text has, so A and B belong to it and
    // are not text.
    Check({
        {"code start as the last unit", u"ab\u0001", u"b", Forward, 0, 1},
        {"code start two units before the end", u"\u0001AB", u"AB", Forward, 0, kNone},
        {"span end as the last unit", u"ab\u0002", u"b", Backward, 3, 1},
        {"a match cut by a code start", u"a\u0001", u"ab", Forward, 0, kNone},
    });
}

// A match never cuts a grapheme cluster: a letter with its combining mark, or a pair of
// surrogates, is found whole or not at all.
TEST(TextSearch, AMatchTakesWholeClusters) {
    Check({
        {"not the letter of a letter and its mark", u"e\u0301 e", u"E", Forward, 0, 3},
        {"the letter with its mark", u"e e\u0301", u"E\u0301", Forward, 0, 2},
        {"the mark when asked for", u"e\u0301", u"\u0301", Forward, 0, 1},
        {"backwards too", u"e e\u0301", u"E", Backward, 4, 0},
        {"not half of an emoji with its selector", u"\u2764\uFE0F \u2764", u"\u2764", Forward, 0, 3},
    });
}

// A zero unit inside the text is an invisible unit the pages show past; both directions
// go on over it to the end of the text.
TEST(TextSearch, AZeroUnitDoesNotEndTheText) {
    // The length is given because a string made from the literal alone would stop at the zero
    // unit.
    Check({
        {"forwards", std::u16string(u"a\0b", 3), u"b", Forward, 0, 2},
        {"backwards", std::u16string(u"b\0b", 3), u"b", Backward, 3, 2},
    });
}

// The rules read literally, one offset at a time: which units are ordinary when the text
// is read from `from`, and the first candidate whose units are all ordinary and equal.
std::vector<bool> OrdinaryFrom(std::u16string_view text, std::size_t from) {
    std::vector<bool> ordinary(text.size(), false);
    // A barrier of length 4 at unit 0 leaves units 0 to 3 false, and reading resumes at 4. One
    // longer than the rest of the text simply ends the loop.
    for (std::size_t p = from; p < text.size();) {
        std::size_t barrier = search::BarrierLength(text[p]);
        if (barrier == 0) ordinary[p] = true;
        p += barrier == 0 ? 1 : barrier;
    }
    return ordinary;
}

// The combining acute accent, the one mark of the dense texts.
constexpr char16_t kAcute = 0x0301;

bool LiteralMatchAt(std::u16string_view text, const std::vector<bool>& ordinary, std::size_t c,
                    std::u16string_view pattern) {
    for (std::size_t k = 0; k < pattern.size(); ++k)
        if (c + k >= text.size() || !ordinary[c + k] || search::FoldTextUnit(text[c + k]) != pattern[k])
            return false;
    // Neither end of a match lies inside a letter and its mark.
    if (text[c] == kAcute && pattern.front() != kAcute) return false;
    return c + pattern.size() >= text.size() || text[c + pattern.size()] != kAcute;
}

std::optional<std::uint32_t> LiteralForward(std::u16string_view text, std::size_t from,
                                            std::u16string_view pattern) {
    // Read from `from`, not from 0: a start inside a code takes its remaining units as they come,
    // and the real search has to agree on that.
    std::vector<bool> ordinary = OrdinaryFrom(text, from);
    for (std::size_t c = from; c < text.size(); ++c)
        if (LiteralMatchAt(text, ordinary, c, pattern)) return static_cast<std::uint32_t>(c);
    return std::nullopt;
}

std::optional<std::uint32_t> LiteralBackward(std::u16string_view text, std::size_t before,
                                             std::u16string_view pattern) {
    // Codes can be told from text only by reading forwards, so the map starts at 0 whatever
    // `before` is.
    std::vector<bool> ordinary = OrdinaryFrom(text, 0);
    // Tries the latest end first: two units with `before` at 3 are tried at 1, then at 0. The
    // pattern must not be empty, since the unsigned `end` could never fall below a size of zero.
    for (std::size_t end = std::min(before, text.size()); end >= pattern.size(); --end)
        if (LiteralMatchAt(text, ordinary, end - pattern.size(), pattern))
            return static_cast<std::uint32_t>(end - pattern.size());
    return std::nullopt;
}

// Texts dense with candidates, codes whose argument units look like letters or like code
// starts, control units and combining marks, long enough for the scan's eight-unit blocks.
TEST(TextSearch, AgreesWithTheRulesReadLiterallyOnDenseTexts) {
    const std::u16string alphabet = u"aAbB\u0001\u0002\u0003\r\u00e9\u00c9 \u0301";
    const std::u16string letters = u"aAbB \u00e9\u0301";
    std::mt19937 random(4006);
    auto pick = [&](const std::u16string& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int round = 0; round < 3000; ++round) {
        std::u16string text(std::uniform_int_distribution<std::size_t>(0, 120)(random), u' ');
        for (char16_t& unit : text) unit = pick(alphabet);
        std::u16string pattern(std::uniform_int_distribution<std::size_t>(1, 4)(random), u' ');
        for (char16_t& unit : pattern) unit = pick(letters);
        pattern = search::UpperCase(pattern);
        std::span<const char16_t> units(text.data(), text.size());
        auto at = static_cast<std::uint32_t>(
            std::uniform_int_distribution<std::size_t>(0, text.size() + 1)(random));
        ASSERT_EQ(search::SearchForward(units, at, pattern), LiteralForward(text, at, pattern))
            << "round " << round;
        ASSERT_EQ(search::SearchBackward(units, at, pattern), LiteralBackward(text, at, pattern))
            << "round " << round;
    }
}

TEST(UpperCase, EachCodePointToItsSimpleCapital) {
    struct {
        std::u16string text, upper;
    } cases[] = {
        {u"abc xyz", u"ABC XYZ"},
        {u"\u00e9t\u00e9", u"\u00c9T\u00c9"},
        {u"\u00df", u"\u00df"},                  // no single capital: it stays one unit
        {u"\U00010428", u"\U00010400"},          // a pair of surrogates
        {std::u16string(1, u'\xd801') + u"a", std::u16string(1, u'\xd801') + u"A"},
        {u"\u4e2d\u6587", u"\u4e2d\u6587"},
    };
    // The fourth row is the pair D801 DC28 becoming D801 DC00. In the fifth the high surrogate
    // stands alone: it stays as it is, and the letter after it still gets its capital.
    for (const auto& c : cases) EXPECT_EQ(search::UpperCase(c.text), c.upper);
}

}  // namespace
