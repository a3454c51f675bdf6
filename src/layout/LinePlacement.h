#pragma once
// The placement rules every layout pass applies after each token.

#include <cstdint>

namespace layout {

// The pen position after a tab-stop code at `x`: the next of the tab columns from `x0`. At
// the line start, or in a page too narrow to have columns, it stays.
inline std::int32_t NextTabColumn(std::int32_t x, std::int32_t x0, std::int32_t tabWidth) {
    if (x == x0 || tabWidth <= 0) return x;
    return x0 + tabWidth * ((x - x0) / tabWidth + 1);
}

}  // namespace layout
