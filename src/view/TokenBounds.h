#pragma once
// Where the token that holds a given unit ends, for inverting a range that starts or ends
// inside a word (a find match in the middle of a longer word): inversion takes whole tokens,
// and inside a run of proportional text whole clusters.

#include <cstdint>
#include <span>

#include "layout/PageLayout.h"

namespace view {

// The end offset of the token holding unit `unit` (inside a run, of its cluster), reading
// tokens from `from` (a token boundary at or before `unit`, such as the page's start).
// `unit` + 1 when the walk ends.
std::uint32_t TokenEndCovering(const layout::PageLayout& layout, std::span<const char16_t> text,
                               std::uint32_t from, std::uint32_t unit);

}  // namespace view
