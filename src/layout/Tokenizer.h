#pragma once
// The one interpreter of the book text: cuts it into tokens and measures them. Pagination,
// the painters and hit testing all read the text through NextToken, so a page paints and
// hit-tests exactly as it was paginated.

#include <array>
#include <cstdint>
#include <span>

#include "layout/InlineCodes.h"
#include "layout/JoinedLines.h"
#include "layout/LayoutState.h"
#include "layout/SmartLineFeed.h"
#include "layout/TokenRules.h"

namespace layout {

namespace detail {

// What a pass knows of the line ends it reads: the pass that paginates decides each one and
// adds those it joins to `decided`; every other pass finds them in `recorded`.
struct LineEnds {
    JoinedLines* decided = nullptr;
    JoinedLineCursor* recorded = nullptr;
    bool smartLineFeed = false;  // with `decided`: a line end inside a sentence may be joined
};

bool ReadToken(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
               const LineEnds& lineEnds);

// An ideograph that no rule watches, which is nearly every unit of a Chinese or Japanese
// book: its token needs no more than NextToken's inline part.
// `watchCommas`: smart line feed is on and no comma has been seen since the last line end.
inline bool IsPlainWide(char16_t c, bool watchCommas) {
    if (c < kFirstWide || (c >= 0xD800 && c <= 0xDFFF)) return false;
    return !(watchCommas && IsCommaMark(c));
}

// IsPlainWide(c, watchCommas) for every unit, a bit a unit (bit c % 64 of word c / 64):
// pagination asks it of nearly every unit of a book, and one bit test is several times
// cheaper than the tests themselves.
using PlainWideBits = std::array<std::uint64_t, 0x10000 / 64>;
// Which marks of the line-breaking rules are left to the rules: none (the rules are off),
// the opening brackets (far from the line's end, where only what follows a bracket can end
// the line at it), or every mark (near the line's end).
enum class MarksWatched { None, Openers, All };
const PlainWideBits& PlainWideInPagination(bool watchCommas, MarksWatched marks);
inline bool TestUnit(const PlainWideBits& bits, char16_t c) {
    return (bits[c >> 6] >> (c & 63)) & 1;
}

// Under unicode rules a plain ideograph also takes a cell whatever its neighbours, and is
// not followed by a mark of its cluster.
inline bool IsPlainCell(std::span<const char16_t> text, std::uint32_t at, const TokenRules& rules) {
    if (!rules.cells) return true;
    if (!TestUnit(*rules.cells, text[at])) return false;
    return at + 1 >= text.size() || !ClassOfUnit(text[at + 1]).extends;
}

inline bool NextTokenOf(LayoutState& state, std::span<const char16_t> text,
                        const TokenRules& rules, const LineEnds& lineEnds) {
    const std::uint32_t at = state.scanPos;
    if (at < state.scanEnd && at < text.size() &&
        detail::IsPlainWide(text[at], lineEnds.smartLineFeed && !state.commaSeen) &&
        IsPlainCell(text, at, rules)) {
        state.scanPos = state.tokenEnd = at + 1;
        state.breakAfter = false;
        state.restOfCut = state.hyphen != 0;
        state.hyphen = 0;
        state.tokenWidth = rules.wideAdvance;
        state.tokenHeight = rules.baseLineHeight;
        state.tokenKind = TokenKind::Wide;
        if (rules.cells) state.firstBreak = state.lastBreak = ClassOfUnit(text[at]).breakClass;
        return true;
    }
    return detail::ReadToken(state, text, rules, lineEnds);
}

}  // namespace detail

// Both forms read the token at state.scanPos and advance past it; false when scanPos has
// reached scanEnd (or the end of the text). The text is only read, and nothing past its
// end: a code cut off by it is a Control token that ends there.
//
// For the pass that paginates: decides each line end and adds those it joins to `joined`
// in ascending order. `smartLineFeed` lets a line end inside a sentence be joined; the line
// ends of the blank lines that open the text are joined whenever a pass reads offset 0.
inline bool NextToken(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
                      bool smartLineFeed, JoinedLines& joined) {
    return detail::NextTokenOf(state, text, rules, {&joined, nullptr, smartLineFeed});
}

// For what is drawn and hit on a page the pagination laid out: the line ends it joined come
// from its record, through a cursor placed at the pass's start.
inline bool NextToken(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
                      JoinedLineCursor& joined) {
    return detail::NextTokenOf(state, text, rules, {nullptr, &joined, false});
}

}  // namespace layout
