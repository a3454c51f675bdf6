#include "view/SpreadPages.h"

namespace view {

std::vector<ShownPage> ShownPages(const layout::PageLayout& layout, std::int32_t first) {
    std::vector<ShownPage> shown;
    const std::int32_t shift = layout.geometry().spreadShift;
    const bool firstOnTheRight = layout::NextPageToTheLeft(layout.geometry());
    for (std::int32_t i = 0; i < layout.PagesShown(); ++i) {
        const std::int32_t page = first + i;
        if (page < 0 || page >= layout.pageCount()) break;
        const bool right = shift != 0 && (i == 0) == firstOnTheRight;
        shown.push_back({page, right ? shift : 0});
    }
    return shown;
}

ShownPage PageUnder(const layout::PageLayout& layout, std::int32_t& x) {
    const std::vector<ShownPage> shown = ShownPages(layout, layout.currentPage());
    if (shown.empty()) return {-1, 0};
    const std::int32_t shift = layout.geometry().spreadShift;
    const bool rightHalf = shift != 0 && x >= layout.geometry().clientRect.left + shift;
    for (const ShownPage& page : shown) {
        if ((page.shift != 0) != rightHalf) continue;
        x -= page.shift;
        return page;
    }
    // The half of a last page that has no page beside it: the page there is.
    x -= shown.front().shift;
    return shown.front();
}

}  // namespace view
