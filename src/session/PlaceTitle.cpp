/*
 * Picks the last listed contents entry whose chapter, then offset, does not come after the place;
 * with none, the title is empty.
 */
#include "session/PlaceTitle.h"

#include <tuple>

namespace session {

std::u16string TitleAtPlace(std::span<const formats::ContentsEntry> contents, std::uint32_t chapter,
                            std::uint32_t offset) {
    const formats::ContentsEntry* at = nullptr;
    for (const formats::ContentsEntry& entry : contents)
        if (std::tie(entry.chapter, entry.offset) <= std::tie(chapter, offset)) at = &entry;
    return at ? at->title : std::u16string();
}

}  // namespace session
