#pragma once
// The one interpreter of the book text: cuts it into tokens and measures them. Pagination,
// the painters and hit testing all read the text through NextToken, so a page paints and
// hit-tests exactly as it was paginated.

#include <cstdint>
#include <span>

#include "layout/LayoutState.h"
#include "layout/TokenRules.h"

namespace layout {

// Reads the token at state.scanPos and advances past it; false when scanPos has reached
// scanEnd (or the end of the text). `smartLineFeed` lets a line end inside a sentence be
// joined, and `verticalSubstitution` lets dashes and box lines be turned for the
// orientation; both rewrite `text` in place, as does a line end at offset 0. Nothing past
// the end of `text` is read: a code cut off by it is a Control token that ends there.
bool NextToken(LayoutState& state, std::span<char16_t> text, const TokenRules& rules,
               bool smartLineFeed, bool verticalSubstitution);

}  // namespace layout
