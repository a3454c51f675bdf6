/*
 * Keeps the highlights of a chapter ordered by start as ranges are added, and hands a chapter's
 * ranges to the painter. AddHilight puts the selection's ends in order and makes the excerpt;
 * Insert then widens a record, drops the range or adds a new record.
 */
#include "annotations/HilightList.h"

#include <algorithm>

#include "annotations/MakeExcerpt.h"

namespace annotations {

void HilightList::Insert(std::u16string_view excerpt, std::uint32_t chapter, std::uint32_t start,
                         std::uint32_t end) {
    changed = true;
    const auto chapterBits = static_cast<std::uint16_t>(chapter);
    std::size_t at = 0;
    // With [10, 20) and [30, 40) in the chapter, [12, 18) is dropped, [12, 25) goes between the
    // two, and [10, 25) widens the first.
    for (std::size_t i = records.size(); i-- > 0;) {
        HilightRecord& record = records[i];
        if (record.chapter() != chapterBits || record.start() > start) continue;
        if (record.start() == start) {
            // The widened record keeps its old excerpt, and later records it now overlaps stay in
            // the list.
            if (end > record.end()) record.SetEnd(end);
            return;
        }
        if (end <= record.end()) return;
        at = i + 1;
        break;
    }
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(at),
                   HilightRecord::Make(excerpt, chapter, start, end));
}

void HilightList::RemoveAll() {
    records.clear();
    changed = true;
}

std::vector<view::HighlightRange> HilightList::RangesOf(std::uint32_t chapter) const {
    std::vector<view::HighlightRange> ranges;
    const auto chapterBits = static_cast<std::uint16_t>(chapter);
    for (const HilightRecord& record : records)
        if (record.chapter() == chapterBits) ranges.push_back({record.start(), record.end()});
    return ranges;
}

void AddHilight(HilightList& list, std::u16string_view text, std::uint32_t selStart,
                std::uint32_t selEnd, std::uint32_t chapter) {
    const std::uint32_t start = std::min(selStart, selEnd);
    const std::uint32_t end = std::max(selStart, selEnd);
    list.Insert(MakeExcerpt(text, start, end - start), chapter, start, end);
}

}  // namespace annotations
