#pragma once
// The units the search steps over as wholes and never matches: a code start with the
// three units after it and a span end with the two after it. These fixed widths are the
// search's own; the tokenizer reads some codes as five units. A line end smart line feed
// joins on the page is the book's CR here, as in the text.

#include <cstddef>

#include "layout/InlineCodes.h"

namespace search {

// The units of the barrier that begins with `unit`; 0 for an ordinary unit.
inline constexpr std::size_t BarrierLength(char16_t unit) {
    switch (unit) {
        case layout::kCodeStart: return 4;
        case layout::kSpanEnd: return 3;
        default: return 0;
    }
}

}  // namespace search
