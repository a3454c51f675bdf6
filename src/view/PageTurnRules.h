#pragma once
// Where the ways of turning pages lead: a click with "Click for Page Flip" on, the arrow
// keys, the page scroll bar, the Go To percentage and the auto-scroll period.

#include <cstdint>
#include <optional>

#include "layout/PageGeometry.h"
#include "layout/PageLayout.h"

namespace view {

// Forward in the half of the page where reading goes on: the left half where the next page
// is to the left (layout::NextPageToTheLeft), the right page of a spread whose pages follow
// each other rightwards, else the lower half; a click on the middle line turns back (in a
// spread of pages that go on rightwards, the middle column turns forward).
bool TapTurnsForward(const layout::PageGeometry& geometry, std::int32_t x, std::int32_t y);

// Left or Right: forward when the arrow points to where the next page is.
bool ArrowTurnsForward(const layout::PageGeometry& geometry, bool rightArrow);

// The page the scroll bar shows at `position` (the inverse of PageLayout::ScrollPosition),
// held to the pages there are.
std::int32_t PageAtScrollPosition(const layout::PageLayout& layout, std::int32_t position);

// A chapter book's bar runs over the whole book in percent: where it stands at `percent`,
// and, the same way back, the percentage at a bar position. Where the next page is to the
// left the book's start is at the bar's right end.
int BookScrollPosition(const layout::PageGeometry& geometry, int percent);

// The Go To dialog's page for `percent`: the first page whose progress is at least the
// percentage, so that 0 is the first page, 100 the last, and the value the dialog proposes
// stays where the reader is. None outside 0..100 or in a book without pages.
std::optional<std::int32_t> GoToPercentPage(std::int64_t percent, std::int32_t pageCount);

// The auto-scroll period for the AutoScroll setting (tenths of a second), in milliseconds.
// A setting of 0 would turn pages as fast as the loop runs; it counts as one tenth.
int AutoScrollPeriodMs(std::uint32_t autoScroll);

}  // namespace view
