/*
 * Matches contents entries with places in the book, in both cases by taking the last start at or
 * before a given place.
 */
#include "navigation/ContentsPlace.h"

#include <algorithm>
#include <utility>

namespace navigation {

std::optional<std::size_t> CurrentContentsEntry(std::span<const formats::ContentsEntry> entries,
                                                std::uint32_t chapter, std::uint32_t offset) {
    std::optional<std::size_t> current;
    // The scan runs to the end because the entries need not be sorted. Pairs compare the chapter
    // first, so chapter 2 offset 0 comes after chapter 1 offset 900.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (std::pair(entries[i].chapter, entries[i].offset) <= std::pair(chapter, offset))
            current = i;
    return current;
}

std::vector<std::int32_t> ContentsPages(std::span<const formats::ContentsEntry> entries,
                                        const layout::PageTable& pages) {
    const std::span<const layout::PageEntry> rows = pages.rows().first(static_cast<std::size_t>(pages.pageCount()));
    std::vector<std::int32_t> numbers;
    numbers.reserve(entries.size());
    for (const formats::ContentsEntry& entry : entries) {
        // The search needs rows in ascending order of start. With starts 0, 500 and 900, an entry
        // at 500 gives 2, already counted from 1.
        const auto after = std::upper_bound(rows.begin(), rows.end(), entry.offset,
                                            [](std::uint32_t offset, const layout::PageEntry& row) { return offset < row.start; });
        numbers.push_back(static_cast<std::int32_t>(after - rows.begin()));
    }
    return numbers;
}

}  // namespace navigation
