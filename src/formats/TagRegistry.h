#pragma once
// The name-tag numbers of a markup book, shared by all its chapters: every (document, id)
// pair gets one number for the whole book, whether a link names it before or after its
// chapter is converted, so that a link into another chapter can carry the target's tag and
// the reader can find the chapter that holds it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

class TagRegistry {
public:
    // The number of `id` in chapter `chapter`; none when every 16-bit number is taken.
    std::optional<char16_t> NumberOf(std::uint32_t chapter, std::string_view id);
    // The chapter of tag `tag`; none for a number not given.
    std::optional<std::uint32_t> ChapterOf(char16_t tag) const;

private:
    std::map<std::pair<std::uint32_t, std::string>, char16_t, std::less<>> numbers_;
    std::vector<std::uint32_t> chapters_;  // by tag number
};

}  // namespace formats
