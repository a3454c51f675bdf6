#include "view/TokenBounds.h"

#include <vector>

#include "layout/Tokenizer.h"
#include "view/RunClusters.h"

namespace view {

std::uint32_t TokenEndCovering(const layout::PageLayout& layout, std::span<const char16_t> text,
                               std::uint32_t from, std::uint32_t unit) {
    layout::LayoutState state;
    state.scanPos = from;
    state.scanEnd = static_cast<std::uint32_t>(text.size());
    const layout::TokenRules rules = layout.Rules();
    std::vector<ClusterSpan> clusters;
    layout::JoinedLineCursor joined(layout.pages().joined(), from);
    for (state.tokenStart = from; layout::NextToken(state, text, rules, joined);
         state.tokenStart = state.scanPos) {
        if (state.scanPos <= unit) continue;
        if (!IsShapedRun(rules, state) || unit < state.tokenStart) return state.scanPos;
        // Where a cluster ends does not hang on the paragraph's direction.
        RunClusters(rules, text, state, false, clusters);
        for (const ClusterSpan& cluster : clusters)
            if (unit < cluster.end) return cluster.end;
        return state.scanPos;
    }
    return unit + 1;
}

}  // namespace view
