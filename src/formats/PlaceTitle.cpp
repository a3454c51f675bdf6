/*
 * Scans all the contents and keeps the last entry that does not pass the place, comparing chapters
 * first and offsets within a chapter.
 */
#include "formats/PlaceTitle.h"

#include <tuple>

namespace formats {

std::u16string TitleAtPlace(std::span<const ContentsEntry> contents, std::uint32_t chapter,
                            std::uint32_t offset) {
    const ContentsEntry* at = nullptr;
    for (const ContentsEntry& entry : contents)
        if (std::tie(entry.chapter, entry.offset) <= std::tie(chapter, offset)) at = &entry;
    return at ? at->title : std::u16string();
}

}  // namespace formats
