/*
 * Scans a chapter text unit by unit for the four-unit code of a name tag and returns the offset of
 * the tag unit in the first match.
 */
#include "navigation/FindNameTag.h"

#include "layout/InlineCodes.h"

namespace navigation {

std::optional<std::uint32_t> FindNameTag(std::span<const char16_t> text, char16_t tag) {
    constexpr std::size_t kCodeUnits = 4;
    if (text.size() < kCodeUnits) return std::nullopt;
    for (std::size_t i = 0; i + kCodeUnits <= text.size(); ++i) {
        if (text[i] == layout::kCodeStart && text[i + 1] == layout::kCodeNameTag &&
            text[i + 2] == tag && text[i + 3] == 0x0001)
            return static_cast<std::uint32_t>(i + 2);
    }
    return std::nullopt;
}

}  // namespace navigation
