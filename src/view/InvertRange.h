#pragma once
// The selection on screen: the current page's text tokens of a range, inverted in place.

#include <cstdint>
#include <span>

#include "layout/PageLayout.h"
#include "platform/Canvas.h"

namespace view {

// Inverts the boxes of the current page's text tokens whose end e satisfies a < e <= b,
// except a space at the start of a line. Inverting the same range twice restores the page.
void InvertRange(platform::Canvas& canvas, const layout::PageLayout& layout,
                 std::span<const char16_t> text, std::uint32_t a, std::uint32_t b);

}  // namespace view
