#pragma once
// Which entry of a table of contents the reader is in.

#include <optional>
#include <span>

#include "formats/ChapterBook.h"

namespace navigation {

// The last entry, in the table's order, whose place is at or before (chapter, offset);
// none when every entry lies after it.
std::optional<std::size_t> CurrentContentsEntry(std::span<const formats::ContentsEntry> entries,
                                                std::uint32_t chapter, std::uint32_t offset);

}  // namespace navigation
