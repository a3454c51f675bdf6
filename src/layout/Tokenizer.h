#pragma once
// The one interpreter of the book text: cuts it into tokens and measures them. Pagination,
// the painters and hit testing all read the text through NextToken, so a page paints and
// hit-tests exactly as it was paginated.

#include <array>
#include <cstdint>
#include <span>

#include "layout/InlineCodes.h"
#include "layout/LayoutState.h"
#include "layout/SmartLineFeed.h"
#include "layout/TokenRules.h"

namespace layout {

namespace detail {

// Reads `text`; the rewrites go to `rewritable`, the same units, and are left out when
// it is null.
bool ReadToken(LayoutState& state, std::span<const char16_t> text, char16_t* rewritable,
               const TokenRules& rules, bool smartLineFeed, bool verticalSubstitution);

// An ideograph that no rule rewrites or watches, which is nearly every unit of a Chinese
// or Japanese book: its token needs no more than NextToken's inline part.
// `watchCommas`: smart line feed is on and no comma has been seen since the last line end.
inline bool IsPlainWide(char16_t c, bool watchCommas, bool verticalSubstitution) {
    if (c < kFirstWide || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (verticalSubstitution && (c == 0x2014 || c == 0x2500 || c == 0xFF5C)) return false;
    return !(watchCommas && IsCommaMark(c));
}

// IsPlainWide(c, watchCommas, true) for every unit, a bit a unit (bit c % 64 of word
// c / 64): pagination asks it of nearly every unit of a book, and one bit test is several
// times cheaper than the tests themselves.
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

inline bool NextTokenOf(LayoutState& state, std::span<const char16_t> text, char16_t* rewritable,
                        const TokenRules& rules, bool smartLineFeed, bool verticalSubstitution) {
    const std::uint32_t at = state.scanPos;
    if (at < state.scanEnd && at < text.size() &&
        detail::IsPlainWide(text[at], smartLineFeed && !state.commaSeen, verticalSubstitution) &&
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
    return detail::ReadToken(state, text, rewritable, rules, smartLineFeed, verticalSubstitution);
}

}  // namespace detail

// Reads the token at state.scanPos and advances past it; false when scanPos has reached
// scanEnd (or the end of the text). `smartLineFeed` lets a line end inside a sentence be
// joined, and `verticalSubstitution` lets dashes and box lines be turned for the
// orientation; both rewrite `text` in place, as does a line end at offset 0. Nothing past
// the end of `text` is read: a code cut off by it is a Control token that ends there.
inline bool NextToken(LayoutState& state, std::span<char16_t> text, const TokenRules& rules,
                      bool smartLineFeed, bool verticalSubstitution) {
    return detail::NextTokenOf(state, text, text.data(), rules, smartLineFeed,
                               verticalSubstitution);
}

// The same over text pagination has already rewritten, for what is drawn and hit on a
// page: no line is joined, nothing turned and nothing written.
inline bool NextToken(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules) {
    return detail::NextTokenOf(state, text, nullptr, rules, false, false);
}

}  // namespace layout
