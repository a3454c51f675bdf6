#pragma once
// Where name tag `tag` of a chapter text begins: its start code with the fourth unit 1.

#include <cstdint>
#include <optional>
#include <span>

namespace navigation {

// The offset two units into the first such code, which is where the reader goes; nothing
// when the chapter has no such tag.
std::optional<std::uint32_t> FindNameTag(std::span<const char16_t> text, char16_t tag);

}  // namespace navigation
