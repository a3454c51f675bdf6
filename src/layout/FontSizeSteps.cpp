/*
 * Scans the whole list for the nearest height strictly beyond the current one, comparing absolute
 * values because FontHeightFor mostly returns negative heights.
 */
#include "layout/FontSizeSteps.h"

#include <cstdlib>

#include "layout/LayoutFonts.h"

namespace layout {

std::optional<std::uint32_t> FontSizeStep(std::uint32_t fontSize, bool larger) {
    const std::int32_t from = std::abs(FontHeightFor(fontSize));
    std::optional<std::uint32_t> best;
    std::int32_t bestHeight = 0;
    for (std::uint32_t entry = 0; entry < kFontSizeCount; ++entry) {
        const std::int32_t height = std::abs(FontHeightFor(entry));
        const bool beyond = larger ? height > from : height < from;
        // Strict comparison keeps the first of equal heights: from entry 1 (14), smaller gives
        // entry 0, not 8, both 12.
        const bool closer = !best || (larger ? height < bestHeight : height > bestHeight);
        if (beyond && closer) {
            best = entry;
            bestHeight = height;
        }
    }
    return best;
}

}  // namespace layout
