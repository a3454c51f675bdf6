#pragma once
// Ctrl+plus and Ctrl+minus: the next larger or smaller entry of the font-size list. The
// list is not in order of size (the named sizes come before the point sizes), so a step
// goes by the font's height.

#include <cstdint>
#include <optional>

namespace layout {

inline constexpr std::uint32_t kFontSizeCount = 15;  // the entries of the size list

// The entry whose font is the next larger (`larger`) or smaller than that of `fontSize`;
// among entries of one height, the first in the list. Nothing past either end.
std::optional<std::uint32_t> FontSizeStep(std::uint32_t fontSize, bool larger);

}  // namespace layout
