#pragma once
// Which entry of a table of contents the reader is in.

#include <optional>
#include <span>
#include <vector>

#include "formats/ChapterBook.h"
#include "layout/PageTable.h"

namespace navigation {

// The last entry, in the table's order, whose place is at or before (chapter, offset);
// none when every entry lies after it.
std::optional<std::size_t> CurrentContentsEntry(std::span<const formats::ContentsEntry> entries,
                                                std::uint32_t chapter, std::uint32_t offset);

// The page, from 1, of each entry of a text book (all in its one chapter) in `pages`: the
// last page starting at or before the entry. 0 when the table holds no page yet.
std::vector<std::int32_t> ContentsPages(std::span<const formats::ContentsEntry> entries,
                                        const layout::PageTable& pages);

}  // namespace navigation
