#pragma once
// The short name that a bookmark, a highlight or a note takes from the book's text.

#include <cstdint>
#include <string>
#include <string_view>

namespace annotations {

inline constexpr std::uint32_t kMaxExcerptUnits = 15;

// Copies units of `text` from `start` until min(limit, 15) are copied, a 0 or CR unit, or
// the end of `text`. Inline codes are skipped (0x0001 and the three units after it, 0x0002
// and the two after it) and so are spaces before the first copied unit; only copied units
// count against the limit, so the walk may pass start + limit.
std::u16string MakeExcerpt(std::u16string_view text, std::uint32_t start, std::uint32_t limit);

}  // namespace annotations
