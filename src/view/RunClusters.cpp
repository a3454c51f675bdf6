#include "view/RunClusters.h"

#include <algorithm>
#include <numeric>

namespace view {
namespace {

// The font's clusters end one after another at the end of the run.
bool CoverTheRun(const std::vector<platform::ClusterEdges>& clusters, std::uint32_t units) {
    std::uint32_t last = 0;
    for (const platform::ClusterEdges& cluster : clusters) {
        if (cluster.end <= last || cluster.end > units) return false;
        last = cluster.end;
    }
    return last == units;
}

// Each span reaches to where the next one to its right begins, the leftmost from the run's
// left end and the rightmost to its advance: what the font says, without the overlaps of
// ligatures and the rounding that would leave pixels between spans.
void ShareOut(std::vector<ClusterSpan>& spans, std::int32_t width) {
    std::vector<std::size_t> leftToRight(spans.size());
    std::iota(leftToRight.begin(), leftToRight.end(), std::size_t{0});
    std::stable_sort(leftToRight.begin(), leftToRight.end(),
                     [&](std::size_t a, std::size_t b) { return spans[a].from < spans[b].from; });
    spans[leftToRight.front()].from = 0;
    for (std::size_t i = 0; i + 1 < leftToRight.size(); ++i)
        spans[leftToRight[i]].to = spans[leftToRight[i + 1]].from;
    spans[leftToRight.back()].to = width;
}

}  // namespace

bool IsShapedRun(const layout::TokenRules& rules, const layout::LayoutState& token) {
    return rules.Unicode() && rules.runWidths && token.tokenKind == layout::TokenKind::Word &&
           token.tokenEnd > token.tokenStart + 1;
}

void RunClusters(const layout::TokenRules& rules, std::span<const char16_t> text,
                 const layout::LayoutState& token, bool rightToLeft,
                 std::vector<ClusterSpan>& spans) {
    spans.clear();
    const std::uint32_t start = token.tokenStart;
    const std::int32_t width = std::max(0, token.tokenWidth);
    std::vector<platform::ClusterEdges> clusters;
    if (IsShapedRun(rules, token) && token.tokenEnd <= text.size())
        clusters =
            rules.runWidths->Clusters({text.data() + start, token.tokenEnd - start}, rightToLeft,
                                      token.style.run);
    if (clusters.empty() || !CoverTheRun(clusters, token.tokenEnd - start)) {
        spans.push_back({start, token.tokenEnd, 0, width});
        return;
    }
    std::uint32_t from = start;
    for (const platform::ClusterEdges& cluster : clusters) {
        const std::int32_t left = std::clamp(std::min(cluster.leading, cluster.trailing), 0, width);
        spans.push_back({from, start + cluster.end, left, left});
        from = start + cluster.end;
    }
    ShareOut(spans, width);
}

}  // namespace view
