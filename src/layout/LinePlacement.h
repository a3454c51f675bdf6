#pragma once
// The placement rules every layout pass applies after each token.

#include <cstdint>
#include <span>

#include "layout/InlineCodes.h"
#include "layout/LayoutState.h"

namespace layout {

// A space, or a joined line end that keeps one between two words, takes no room at the
// start of a line: the line's first word begins at x0. Preformatted text keeps its spaces.
inline bool TakesNoRoomAtLineStart(const LayoutState& s, std::span<const char16_t> text) {
    if (s.tokenKind == TokenKind::Space) return !s.style.block.preformatted;
    if (s.tokenKind != TokenKind::Control || s.tokenStart >= text.size()) return false;
    return text[s.tokenStart] == kCarriageReturn;
}

// Text of a larger style than the line has so far makes the line as tall as its own cell.
inline bool RaisesLine(const LayoutState& s) {
    return IsTextToken(s.tokenKind) && s.tokenHeight > s.lineHeight;
}

// The pen position after a tab-stop code at `x`: the next of the tab columns from `x0`. At
// the line start, or in a page too narrow to have columns, it stays.
inline std::int32_t NextTabColumn(std::int32_t x, std::int32_t x0, std::int32_t tabWidth) {
    if (x == x0 || tabWidth <= 0) return x;
    return x0 + tabWidth * ((x - x0) / tabWidth + 1);
}

}  // namespace layout
