#include "layout/RunWidths.h"

#include <algorithm>

namespace layout {

std::int32_t RunWidths::Width(std::u16string_view run) {
    std::lock_guard lock(mutex_);
    if (auto found = widths_.find(run); found != widths_.end()) return found->second;
    if (widths_.size() >= kMostRuns) widths_.clear();
    const std::int32_t width = std::max(0, metrics_.TextExtent(font_, run).width);
    widths_.emplace(run, width);
    return width;
}

}  // namespace layout
