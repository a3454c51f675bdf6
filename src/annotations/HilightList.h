#pragma once
// The open book's highlights. Within one chapter the records are in ascending order of
// start, as Insert keeps them; chapters may interleave. The painter takes the list order
// within a chapter as that order.

#include <cstdint>
#include <string_view>
#include <vector>

#include "annotations/HilightRecord.h"
#include "annotations/RecordList.h"
#include "view/HighlightCursor.h"

namespace annotations {

struct HilightList : RecordList<HilightRecord> {
    // Adds [start, end) of `chapter` by the insertion rule: scanning back from the last
    // record of the chapter, the nearest one with the same start takes the longer end; the
    // nearest one that starts before keeps a range that ends no later inside it; else the
    // new record goes right after that one (at the front when there is none). Offsets
    // compare unsigned, chapters by their 16 stored bits. Sets `changed` whether or not the
    // list changed, as the Add Hilight command does.
    void Insert(std::u16string_view excerpt, std::uint32_t chapter, std::uint32_t start,
                std::uint32_t end);
    // Removes every record and sets `changed`.
    void RemoveAll();
    // The ranges of `chapter`, in list order, for the painter.
    std::vector<view::HighlightRange> RangesOf(std::uint32_t chapter) const;

    std::int32_t cursor = 0;  // the painter's place while it walks the list
};

// Add Hilight: inserts the selection [selStart, selEnd) of `text`, the chapter's text, named
// by its excerpt. An empty selection is inserted like any other.
void AddHilight(HilightList& list, std::u16string_view text, std::uint32_t selStart,
                std::uint32_t selEnd, std::uint32_t chapter);

}  // namespace annotations
