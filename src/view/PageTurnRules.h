#pragma once
// Where the ways of turning pages lead: a click with "Click for Page Flip" on, the arrow
// keys, the page scroll bar, the Go To percentage and the auto-scroll period.

#include <cstdint>
#include <optional>

#include "layout/PageGeometry.h"
#include "layout/PageLayout.h"

namespace view {

// Forward in the lower half of a portrait page and in the left half of a rotated one (the
// half where reading goes on); a click on the middle line turns back.
bool TapTurnsForward(const layout::PageGeometry& geometry, std::int32_t x, std::int32_t y);

// Left or Right: forward when the arrow points the way the lines follow each other.
bool ArrowTurnsForward(layout::Orientation orientation, bool rightArrow);

// The page the scroll bar shows at `position` (the inverse of PageLayout::ScrollPosition),
// held to the pages there are.
std::int32_t PageAtScrollPosition(const layout::PageLayout& layout, std::int32_t position);

// The Go To dialog's page for `percent`: the first page whose progress is at least the
// percentage, so that 0 is the first page, 100 the last, and the value the dialog proposes
// stays where the reader is. None outside 0..100 or in a book without pages.
std::optional<std::int32_t> GoToPercentPage(std::int64_t percent, std::int32_t pageCount);

// The auto-scroll period for the AutoScroll setting (tenths of a second), in milliseconds.
// A setting of 0 would turn pages as fast as the loop runs; it counts as one tenth.
int AutoScrollPeriodMs(std::uint32_t autoScroll);

}  // namespace view
