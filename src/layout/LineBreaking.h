#pragma once
// Where a line may end. The plain rule moves a token that passes the line's end to the next
// line. With the line-breaking rules of Chinese and Japanese on, a closing mark never starts
// a line and an opening bracket never ends one: a single closing mark that would start the
// next line hangs past the line's end when its cell still fits the page, otherwise the
// character before it goes to the next line with it. Every layout pass asks the same
// questions here, so pagination and the painted page agree.

#include <cstdint>
#include <span>

#include "layout/LayoutState.h"
#include "layout/PageGeometry.h"
#include "layout/TokenRules.h"

namespace layout {

// 。，、．・：；！？）」』】〕》〉〗’” and the small kana, the prolonged sound mark and the
// iteration marks. The kana only occur in Japanese text, so they follow the Japanese rule
// wherever they stand.
bool IsClosingMark(char16_t unit);
// （「『【〔《〈〖‘“
bool IsOpeningBracket(char16_t unit);

// A run of closing marks longer than this is as unbreakable as one of this length.
inline constexpr std::uint32_t kLongestClosingRun = 8;

// Whether the token just read, with the pen at `x`, starts a new line. A token at the line's
// start never does.
bool StartsNewLine(const LayoutState& state, std::span<const char16_t> text,
                   const TokenRules& rules, const PageGeometry& geometry, std::int32_t x);

// A proportional run that would start a new line is cut when the rules carry a hyphenator:
// at the last of its hyphenation points whose part before it, with a hyphen, fits the rest
// of the line. The token then ends there, its width takes the hyphen in, and `state.hyphen`
// says which one is drawn; the rest, read as the next token, starts the next line (the cut
// is no line end of the text's, which smart line feed would count). A run at a line's
// start is left to FitWordToLine: one that moved there was offered the end of the line
// before, which a pass that starts at the page it opens does not have. Every layout pass
// calls this before FitWordToLine, so that they all cut the same words alike.
void CutAtHyphenation(LayoutState& state, std::span<const char16_t> text,
                      const TokenRules& rules, const PageGeometry& geometry, std::int32_t x);
// Pagination calls it for every token: the rules without a hyphenator return at once.
inline void HyphenateAtLineEnd(LayoutState& state, std::span<const char16_t> text,
                               const TokenRules& rules, const PageGeometry& geometry,
                               std::int32_t x) {
    if (rules.hyphenator) CutAtHyphenation(state, text, rules, geometry, x);
}

// A word wider than a whole line is cut after the units that fill one; the rest is read as
// the next token. Nothing else changes.
void CutWordToLine(LayoutState& state, std::span<const char16_t> text, const TokenRules& rules,
                   const PageGeometry& geometry);
inline void FitWordToLine(LayoutState& state, std::span<const char16_t> text,
                          const TokenRules& rules, const PageGeometry& geometry) {
    if (state.tokenKind == TokenKind::Word &&
        state.tokenWidth > std::int64_t{geometry.lineRight} - geometry.textArea.left)
        CutWordToLine(state, text, rules, geometry);
}

}  // namespace layout
