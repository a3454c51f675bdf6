#pragma once
// A line of a left-to-right paragraph set as its block aligns it: against its end, in its
// middle, or justified, its spaces widened so that it reaches both ends (not the line that
// ends its paragraph, which stays at its start). A line of a block aligned at its start,
// or of a right-to-left paragraph, keeps its places.

#include <cstdint>
#include <span>

#include "layout/StyleCodes.h"
#include "view/LineOrder.h"

namespace view {

// `items` as LineOrder left them, the line from `left` to `right`.
void AlignLine(std::span<LineItem> items, layout::BlockAlign align, bool endsParagraph,
               std::int32_t left, std::int32_t right);

}  // namespace view
