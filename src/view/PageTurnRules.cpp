#include "view/PageTurnRules.h"

#include <algorithm>
#include <limits>

namespace view {

using layout::NextPageToTheLeft;

bool TapTurnsForward(const layout::PageGeometry& geometry, std::int32_t x, std::int32_t y) {
    if (NextPageToTheLeft(geometry)) return x < geometry.clientRect.right / 2;
    if (geometry.spreadShift != 0) return x >= geometry.clientRect.right / 2;
    return y > geometry.clientRect.bottom / 2;
}

bool ArrowTurnsForward(const layout::PageGeometry& geometry, bool rightArrow) {
    return rightArrow != NextPageToTheLeft(geometry);
}

std::int32_t PageAtScrollPosition(const layout::PageLayout& layout, std::int32_t position) {
    const std::int32_t last = std::max(0, layout.pageCount() - 1);
    const std::int32_t page = NextPageToTheLeft(layout.geometry()) ? last - position : position;
    return std::clamp(page, 0, last);
}

int BookScrollPosition(const layout::PageGeometry& geometry, int percent) {
    return NextPageToTheLeft(geometry) ? 100 - percent : percent;
}

std::optional<std::int32_t> GoToPercentPage(std::int64_t percent, std::int32_t pageCount) {
    if (percent < 0 || percent > 100 || pageCount < 1) return std::nullopt;
    // Adding 99 rounds up: 50 percent of 4 pages gives (150 + 99) / 100 = 2.
    return static_cast<std::int32_t>((percent * (pageCount - 1) + 99) / 100);
}

int AutoScrollPeriodMs(std::uint32_t autoScroll) {
    // The cap keeps the product by 100 within int.
    constexpr std::uint32_t kLongest = std::numeric_limits<int>::max() / 100;
    return static_cast<int>(std::clamp<std::uint32_t>(autoScroll, 1, kLongest) * 100);
}

}  // namespace view
