// UAX #14 between the characters of proportional text, checked against ICU's line break
// iterator over real prose, and the character classes the layout reads.

#include <gtest/gtest.h>
#include <unicode/ubrk.h>

#include <set>
#include <string>

#include "layout/CellWidths.h"
#include "layout/UnicodeLineBreak.h"
#include "support/ScriptTexts.h"

namespace {

using layout::AmbiguousWidth;

std::set<std::size_t> IcuLineBreaks(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaks = ubrk_open(UBRK_LINE, "", reinterpret_cast<const UChar*>(text.data()),
                                       static_cast<int32_t>(text.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status));
    std::set<std::size_t> at;
    for (int32_t p = ubrk_first(breaks); p != UBRK_DONE; p = ubrk_next(breaks))
        at.insert(static_cast<std::size_t>(p));
    ubrk_close(breaks);
    return at;
}

// Every place between two clusters of proportional text that touch (no space, no line end
// between them): ours and ICU's answer to whether a line may end there agree.
TEST(UnicodeLineBreak, AgreesWithIcuBetweenTheLettersOfRealProse) {
    for (const auto& [name, text] : testing_support::ScriptTexts()) {
        const std::set<std::size_t> icu = IcuLineBreaks(text);
        const std::span<const char16_t> units(text.data(), text.size());
        layout::BreakContext context;
        int compared = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t next = layout::ClusterEnd(units, at, text.size());
            if (next >= text.size()) break;
            const layout::CharClass here = layout::ClassOf(layout::CodePointAt(units, at));
            context = at == 0 || text[at - 1] <= u' ' ? layout::StartContext(here)
                                                      : layout::Advance(context, here);
            const layout::CharClass after = layout::ClassOf(layout::CodePointAt(units, next));
            if (text[at] > u' ' && text[next] > u' ') {
                ++compared;
                EXPECT_EQ(layout::BreakBetween(context, after), icu.count(next) == 1)
                    << name << " at unit " << next;
            }
            at = next;
        }
        EXPECT_GT(compared, 200) << name;
    }
}

TEST(UnicodeLineBreak, SpacesDoNotLetALineEndBeforeClosingMarksOrAfterOpeningOnes) {
    using enum layout::BreakClass;
    struct Case {
        layout::BreakClass before, after;
        bool glued;
    } cases[] = {
        {AL, EX, true},   // « Bonjour ! »: the mark stays with its word
        {AL, IS, true},   // "mot ;"
        {AL, CL, true},   {AL, CP, true},
        {OP, AL, true},   // "( word"
        {AL, AL, false},  {AL, QU, false}, {AL, OP, false}, {CL, AL, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout::GluedAcrossSpaces(c.before, c.after), c.glued)
            << static_cast<int>(c.before) << " " << static_cast<int>(c.after);
}

TEST(CellWidths, CellsAreForWideAndFullCharactersAndForAmbiguousOnesInCjkText) {
    struct Case {
        std::u16string text;
        std::size_t at;
        AmbiguousWidth ambiguous;
        bool cell;
    } cases[] = {
        {u"國", 0, AmbiguousWidth::ByNeighbours, true},
        {u"Ａ", 0, AmbiguousWidth::ByNeighbours, true},    // fullwidth
        {u"ｱ", 0, AmbiguousWidth::ByNeighbours, false},    // halfwidth katakana
        {u"Série", 1, AmbiguousWidth::ByNeighbours, false},
        {u"Жизнь", 0, AmbiguousWidth::ByNeighbours, false},  // Cyrillic is ambiguous
        {u"λόγος", 0, AmbiguousWidth::ByNeighbours, false},
        {u"doesn’t", 5, AmbiguousWidth::ByNeighbours, false},
        {u"他说“好”", 2, AmbiguousWidth::ByNeighbours, true},
        {u"“Grub, ho!”", 0, AmbiguousWidth::ByNeighbours, false},
        {u"“Grub, ho!”", 0, AmbiguousWidth::Cell, true},     // a book in Chinese
        {u"中文——文", 2, AmbiguousWidth::ByNeighbours, true},
        {u"中文\r——", 3, AmbiguousWidth::ByNeighbours, false},  // neighbours stop at the line end
        {u"国", 0, AmbiguousWidth::Proportional, true},
    };
    for (const Case& c : cases) {
        const std::span<const char16_t> text(c.text.data(), c.text.size());
        const layout::CharClass info = layout::ClassOf(layout::CodePointAt(text, c.at));
        EXPECT_EQ(layout::TakesCell(text, c.at, info, c.ambiguous), c.cell)
            << "unit " << c.at << " of text " << c.text.size() << " units long, "
            << static_cast<int>(c.ambiguous);
    }
}

TEST(CellWidths, LanguagesThatSetAmbiguousCharactersInCells) {
    struct Case {
        const char* tag;
        AmbiguousWidth width;
    } cases[] = {{"zh-CN", AmbiguousWidth::Cell}, {"ja", AmbiguousWidth::Cell},
                 {"KO_kr", AmbiguousWidth::Cell}, {"jpn", AmbiguousWidth::Cell},
                 {"en", AmbiguousWidth::Proportional}, {"fr-CA", AmbiguousWidth::Proportional},
                 {"", AmbiguousWidth::ByNeighbours}, {"und", AmbiguousWidth::ByNeighbours}};
    for (const Case& c : cases) EXPECT_EQ(layout::AmbiguousWidthFor(c.tag), c.width) << c.tag;
}

TEST(CellWidths, AClusterHoldsItsMarksAndWhatAJoinerJoins) {
    struct Case {
        std::u16string text;
        std::size_t end;
    } cases[] = {
        {u"e\u0301x", 2},                      // e + combining acute
        {u"か\u3099か", 2},                    // kana + combining voiced mark
        {u"\U0001F469\u200D\U0001F4BBx", 5},  // woman, ZWJ, laptop: one picture
        {u"\u2764\uFE0Fx", 2},                 // heart + variation selector
        {u"\u0628\u0650\u0633", 2},            // Arabic beh + kasra
        {u"ab", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout::ClusterEnd({c.text.data(), c.text.size()}, 0, c.text.size()), c.end)
            << c.text.size();
}

}  // namespace
