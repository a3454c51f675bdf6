#include "layout/JoinedLines.h"

#include <algorithm>

namespace layout {

bool JoinedLines::Holds(std::uint32_t cr) const {
    if (crs_.empty() || crs_.back() < cr) return false;
    return std::binary_search(crs_.begin(), crs_.end(), cr);
}

JoinedLineCursor::JoinedLineCursor(const JoinedLines& lines, std::uint32_t from) {
    const std::span<const std::uint32_t> crs = lines.offsets();
    next_ = std::lower_bound(crs.data(), crs.data() + crs.size(), from);
    end_ = crs.data() + crs.size();
}

}  // namespace layout
