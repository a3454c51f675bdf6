#include "navigation/ContentsPlace.h"

#include <utility>

namespace navigation {

std::optional<std::size_t> CurrentContentsEntry(std::span<const formats::ContentsEntry> entries,
                                                std::uint32_t chapter, std::uint32_t offset) {
    std::optional<std::size_t> current;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (std::pair(entries[i].chapter, entries[i].offset) <= std::pair(chapter, offset))
            current = i;
    return current;
}

}  // namespace navigation
