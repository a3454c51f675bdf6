#pragma once
// The grapheme clusters of a run of proportional text where they are shown, for a click that
// lands inside the run and a selection or highlight that takes a part of it. The spans share
// the run's advance out without gap or overlap, so that the parts of a run together invert
// and fill exactly what the whole run does.

#include <cstdint>
#include <span>
#include <vector>

#include "layout/LayoutState.h"
#include "layout/TokenRules.h"

namespace view {

struct ClusterSpan {
    std::uint32_t start = 0;  // units of the book text
    std::uint32_t end = 0;
    std::int32_t from = 0;  // along the line from the token's left end as shown; from <= to
    std::int32_t to = 0;
    bool operator==(const ClusterSpan&) const = default;
};

// Whether the token read into `token` is such a run: more than one unit of proportional text
// under unicode rules.
bool IsShapedRun(const layout::TokenRules& rules, const layout::LayoutState& token);

// The clusters of the shaped run in `token`, drawn in a paragraph running right to left or
// left to right, in text order; the whole token as one span when the font cannot tell them.
void RunClusters(const layout::TokenRules& rules, std::span<const char16_t> text,
                 const layout::LayoutState& token, bool rightToLeft,
                 std::vector<ClusterSpan>& spans);

}  // namespace view
