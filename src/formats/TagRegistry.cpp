/*
 * Gives out numbers in order of first request, so a number is also the index of its chapter in
 * chapters_.
 */
#include "formats/TagRegistry.h"

namespace formats {
namespace {

constexpr std::size_t kTagNumbers = 0x10000;

}  // namespace

std::optional<char16_t> TagRegistry::NumberOf(std::uint32_t chapter, std::string_view id) {
    std::pair<std::uint32_t, std::string> key{chapter, std::string(id)};
    const auto found = numbers_.find(key);
    if (found != numbers_.end()) return found->second;
    // Tested after the lookup, so known pairs still get their number once all are taken.
    if (chapters_.size() >= kTagNumbers) return std::nullopt;
    const char16_t number = static_cast<char16_t>(chapters_.size());
    chapters_.push_back(chapter);
    numbers_.emplace(std::move(key), number);
    return number;
}

std::optional<std::uint32_t> TagRegistry::ChapterOf(char16_t tag) const {
    if (tag >= chapters_.size()) return std::nullopt;
    return chapters_[tag];
}

}  // namespace formats
