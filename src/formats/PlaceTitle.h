#pragma once
// The title of the part of a book a place is in, from the book's table of contents.

#include <cstdint>
#include <span>
#include <string>

#include "formats/ChapterBook.h"

namespace formats {

// The title of the last entry of `contents` (in book order) that starts at or before
// `offset` of chapter `chapter`; empty when none does.
std::u16string TitleAtPlace(std::span<const ContentsEntry> contents, std::uint32_t chapter,
                            std::uint32_t offset);

}  // namespace formats
