#pragma once
// The font a run style draws in: the body font's family (or the generic family the style
// names) at the style's share of its size, weight and slant. Small capitals are drawn as
// the letters are.

#include "layout/StyleCodes.h"
#include "platform/FontChoice.h"

namespace layout {

platform::FontChoice StyledFont(const platform::FontChoice& body, const RunStyle& style);

// A part of `value` (pixels of the body font) as the style's size is of the body's.
std::int32_t ScaledToStyle(std::int32_t value, const RunStyle& style);

}  // namespace layout
