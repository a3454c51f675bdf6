#include "layout/ScrollBarRoom.h"

#include <algorithm>

namespace layout {

platform::Rect PageAreaBesideScrollBar(const platform::Rect& client, Orientation orientation,
                                       PageProgression progression) {
    platform::Rect area = client;
    if (!NextPageToTheLeft(orientation, progression))
        area.right = std::max(area.left, area.right - kScrollBarThickness);
    else
        area.bottom = std::max(area.top, area.bottom - kScrollBarThickness);
    return area;
}

platform::Rect ScrollBarInItsStrip(const PageGeometry& geometry) {
    platform::Rect bar = geometry.scrollBar;
    const std::int32_t shiftX = geometry.scrollBarVertical ? kScrollBarThickness : 0;
    // A horizontal bar stands one pixel lower over the page than a vertical one stands to
    // its right: shifted by its whole thickness it would leave the strip's first row bare.
    const std::int32_t shiftY = geometry.scrollBarVertical ? 0 : kScrollBarThickness - 1;
    return {bar.left + shiftX, bar.top + shiftY, bar.right + shiftX, bar.bottom + shiftY};
}

}  // namespace layout
