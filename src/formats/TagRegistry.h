#pragma once
// The name-tag numbers of a markup book, shared by all its chapters: every (chapter, id)
// pair gets one number for the whole book, whether a link names it before or after its
// chapter is converted, so that a link into another chapter can carry the target's tag and
// the reader can find the chapter that holds it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "formats/NameNumbers.h"

namespace formats {

class TagRegistry {
public:
    // The number of `id` in chapter `chapter`; none when every 16-bit number is taken.
    std::optional<char16_t> NumberOf(std::uint32_t chapter, std::string_view id) {
        return numbers_.NumberOf({chapter, std::string(id)});
    }
    // The chapter of tag `tag`; none for a number not given.
    std::optional<std::uint32_t> ChapterOf(char16_t tag) const {
        const auto* key = numbers_.KeyOf(tag);
        if (!key) return std::nullopt;
        return key->first;
    }

    // The (chapter, id) of tag `tag`; null for a number not given.
    const std::pair<std::uint32_t, std::string>* PlaceOf(char16_t tag) const { return numbers_.KeyOf(tag); }

private:
    NameNumbers<std::pair<std::uint32_t, std::string>> numbers_{0x10000};
};

}  // namespace formats
