#include "layout/RunWidths.h"

#include <algorithm>

#include "layout/LayoutFonts.h"
#include "layout/StyledFont.h"

namespace layout {

std::int32_t RunWidths::Width(std::u16string_view run) {
    std::lock_guard lock(mutex_);
    return Cached(run, run, RunStyle{});
}

std::int32_t RunWidths::Cached(std::u16string_view key, std::u16string_view run, const RunStyle& style) {
    if (auto found = widths_.find(key); found != widths_.end()) return found->second;
    if (widths_.size() >= kMostRuns) widths_.clear();
    const std::int32_t width = std::max(0, metrics_.TextExtent(FontOf(style), run).width);
    widths_.emplace(key, width);
    return width;
}

platform::FontChoice RunWidths::FontOf(const RunStyle& style) const {
    if (style == RunStyle{}) return font_;
    return StyledFont(font_, style);
}

std::int32_t RunWidths::Width(std::u16string_view run, const RunStyle& style) {
    if (style == RunStyle{}) return Width(run);
    const Code4 code = RunStyleCode(style);
    std::lock_guard lock(mutex_);
    styledKey_.assign({kCodeStart, code[2], code[3]});
    styledKey_.append(run);
    return Cached(styledKey_, run, style);
}

std::int32_t RunWidths::CellHeight(const RunStyle& style) {
    const Code4 code = RunStyleCode(style);
    const std::uint32_t key = std::uint32_t{code[2]} << 16 | code[3];
    std::lock_guard lock(mutex_);
    if (auto found = cellHeights_.find(key); found != cellHeights_.end()) return found->second;
    const std::int32_t height = std::max(0, metrics_.TextExtent(FontOf(style), {&kReferenceIdeograph, 1}).height);
    cellHeights_.emplace(key, height);
    return height;
}

}  // namespace layout
