#pragma once
// Which pages are on screen and where: the current page alone, or in a spread the current
// page and the one after it, the first on the left where pages follow each other to the
// right and on the right where they follow each other leftwards.

#include <cstdint>
#include <span>
#include <vector>

#include "layout/PageLayout.h"

namespace view {

struct ShownPage {
    std::int32_t page = 0;
    std::int32_t shift = 0;  // pixels right of the geometry's (left) page
};

// The pages shown with `first` first, in reading order; only pages the table holds.
std::vector<ShownPage> ShownPages(const layout::PageLayout& layout, std::int32_t first);

// The shown page whose half of the screen holds `x`, the point moved into the geometry's
// page; none (page -1) without pages.
ShownPage PageUnder(const layout::PageLayout& layout, std::int32_t& x);

}  // namespace view
