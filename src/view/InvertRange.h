#pragma once
// The selection on screen: the current page's text tokens of a range, inverted in place,
// and inside a run of proportional text its grapheme clusters.

#include <cstdint>
#include <span>

#include "layout/PageLayout.h"
#include "platform/Canvas.h"

namespace view {

// Inverts the boxes of the text tokens of the pages on screen (see ShownPages) whose end e satisfies a < e <= b,
// except a space at the start of a line; a run that the range takes only a part of, the
// boxes of its clusters whose end satisfies it. Inverting the same range twice restores the
// page, and two ranges that meet invert what the range they make up does.
void InvertRange(platform::Canvas& canvas, const layout::PageLayout& layout,
                 std::span<const char16_t> text, std::uint32_t a, std::uint32_t b);

}  // namespace view
