/*
 * Moves through the list forward only, so tokens must be offered in text order.
 */
#include "view/HighlightCursor.h"

#include <algorithm>

namespace view {

HighlightCursor::HighlightCursor(std::span<const HighlightRange> highlights,
                                 std::uint32_t pageStart)
    : list_(highlights) {
    while (index_ < list_.size() && list_[index_].end < pageStart) ++index_;
    if (index_ == list_.size()) return;
    active_ = true;
    // On a page starting at 100, a highlight [50, 120) begins at 100.
    start_ = std::max(list_[index_].start, pageStart);
    end_ = list_[index_].end;
}

void HighlightCursor::Passed(std::uint32_t scanPos) {
    if (!active_ || scanPos < end_) return;
    ++index_;
    // After a token ending at 22, a next highlight starting at 21 ends highlighting for good.
    active_ = index_ < list_.size() && list_[index_].start >= scanPos;
    if (!active_) return;
    start_ = list_[index_].start;
    end_ = list_[index_].end;
}

}  // namespace view
