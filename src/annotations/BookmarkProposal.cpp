/*
 * Names and places a bookmark from the selection, made in either direction, or from the page start
 * when nothing is selected.
 */
#include "annotations/BookmarkProposal.h"

#include <algorithm>

#include "annotations/MakeExcerpt.h"

namespace annotations {

BookmarkProposal ProposeBookmark(std::u16string_view text, std::uint32_t selStart,
                                 std::uint32_t selEnd, std::uint32_t pageStart,
                                 std::uint32_t chapter) {
    std::uint32_t start = std::min(selStart, selEnd);
    std::uint32_t limit = std::max(selStart, selEnd) - start;
    if (limit == 0) {
        start = pageStart;
        // With 100 units and a page start of 40 the limit is 60; a start past the end gives 0
        // instead of wrapping.
        limit = start < text.size() ? static_cast<std::uint32_t>(text.size() - start) : 0;
    }
    return {MakeExcerpt(text, start, limit), {chapter, start}};
}

}  // namespace annotations
