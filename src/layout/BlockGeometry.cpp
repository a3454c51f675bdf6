#include "layout/BlockGeometry.h"

#include <algorithm>

namespace layout {

std::int32_t QuarterEms(const PageGeometry& page, std::int32_t quarters) {
    const std::int64_t em = std::max(1, page.wideAdvance - page.charSpace);
    return static_cast<std::int32_t>(em * quarters / 4);
}

PageGeometry BlockGeometry(const PageGeometry& page, const BlockMargins& margins) {
    PageGeometry line = page;
    if (margins.start == 0 && margins.end == 0) return line;
    const std::int64_t width = std::max(0, page.lineRight - page.textArea.left);
    std::int64_t start = QuarterEms(page, margins.start);
    std::int64_t end = QuarterEms(page, margins.end);
    const std::int64_t most = width * 2 / 3;
    if (start + end > most) {
        const std::int64_t both = start + end;
        start = start * most / both;
        end = most - start;
    }
    line.textArea.left += static_cast<std::int32_t>(start);
    line.lineRight -= static_cast<std::int32_t>(end);
    line.hangLimit -= static_cast<std::int32_t>(end);
    return line;
}

std::int32_t FollowMargins(const PageGeometry& page, const LayoutState& state,
                           std::span<const char16_t> text, BlockMargins& margins,
                           PageGeometry& line, std::int32_t& x) {
    if (state.tokenKind != TokenKind::Style || state.tokenStart + 1 >= text.size() ||
        text[state.tokenStart] != kCodeStart || text[state.tokenStart + 1] != kCodeBlockMargins)
        return 0;
    const bool atLineStart = x == line.textArea.left;
    if (state.style.margins != margins) {
        margins = state.style.margins;
        line = BlockGeometry(page, margins);
        if (atLineStart) x = line.textArea.left;
    }
    if (!atLineStart) return 0;
    return std::min(QuarterEms(page, margins.before), 2 * page.baseLineHeight);
}

}  // namespace layout
