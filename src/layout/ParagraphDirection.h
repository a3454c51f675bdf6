#pragma once
// The direction of a paragraph as UAX #9 decides it (rules P2 and P3): that of its first
// strong letter outside isolates, left to right when it has none. A paragraph runs from one
// line end that breaks the line to the next (a line end smart line feed joined breaks none,
// nor does any under No Line Feed; a mark that ends the line, a rule, does); its letters
// are read past the codes of links, colours and the like, whose arguments are not text.

#include <cstdint>
#include <span>

#include "layout/TokenRules.h"

namespace layout {

// How far the look for a paragraph's start goes back, and the look for its first strong
// letter forward: far more than a paragraph of prose, little to read on every page walk.
inline constexpr std::uint32_t kParagraphLookBack = 1 << 14;
inline constexpr std::uint32_t kParagraphLookAhead = 1 << 12;

// Whether the paragraph that starts at `start` runs right to left.
bool RightToLeftFrom(std::span<const char16_t> text, std::uint32_t start, const TokenRules& rules);

// Where the paragraph that holds `offset` starts: just after the last line end before it,
// or kParagraphLookBack units before it when none is that near.
std::uint32_t ParagraphStart(std::span<const char16_t> text, std::uint32_t offset,
                             const TokenRules& rules);

}  // namespace layout
