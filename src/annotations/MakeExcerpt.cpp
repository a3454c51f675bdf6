/*
 * Walks the text once, unit by unit, copying what a reader would see and stepping over inline
 * codes until the limit or a stopping unit is reached.
 */
#include "annotations/MakeExcerpt.h"

#include <algorithm>

namespace annotations {
namespace {

constexpr char16_t kCodeStart = 0x0001;
constexpr char16_t kSpanEnd = 0x0002;
constexpr std::size_t kCodeStartUnits = 4;
constexpr std::size_t kSpanEndUnits = 3;

}  // namespace

std::u16string MakeExcerpt(std::u16string_view text, std::uint32_t start, std::uint32_t limit) {
    const std::size_t wanted = std::min(limit, kMaxExcerptUnits);
    std::u16string excerpt;
    // A `start` past the end gives an empty excerpt. A code cut off by the end may carry `at`
    // beyond it, which this test also catches.
    for (std::size_t at = start; at < text.size() && excerpt.size() < wanted;) {
        const char16_t unit = text[at];
        if (unit == 0 || unit == u'\r') break;
        if (unit == kCodeStart) {
            at += kCodeStartUnits;
        } else if (unit == kSpanEnd) {
            at += kSpanEndUnits;
        } else {
            if (unit != u' ' || !excerpt.empty()) excerpt += unit;
            ++at;
        }
    }
    return excerpt;
}

}  // namespace annotations
