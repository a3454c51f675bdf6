/*
 * Finds the token at or nearest to a screen point by walking the current page's token boxes from
 * the start, so each query costs a pass over the page. HitTest stops at the first box that
 * contains the point, while NearestTokenHit has to measure them all.
 */
#include "view/PageHitTest.h"

#include <utility>

#include "view/PagePositions.h"
#include "view/TokenBoxes.h"

namespace view {
namespace {

// How far `at` lies outside [low, high); 0 inside.
std::int64_t Outside(std::int32_t at, std::int32_t low, std::int32_t high) {
    // For [10, 20), 5 gives 5 and 20 gives 1, as the high edge is excluded. The 64-bit arithmetic
    // keeps far-off points from overflowing.
    if (at < low) return std::int64_t{low} - at;
    if (at >= high) return std::int64_t{at} - high + 1;
    return 0;
}

PageHit HitOf(const TokenBox& token) {
    return {PageHit::Token, token.start, token.end, token.linkState, token.linkToChapter};
}

}  // namespace

PageHit HitTest(const layout::PageLayout& layout, std::span<const char16_t> text, std::int32_t x,
                std::int32_t y) {
    if (layout.pageCount() == 0) return {};
    // Tested before the tokens, so the marker wins where its zone overlaps a token's box.
    if (layout.pages().Row(layout.currentPage()).hasNote &&
        PagePositions(layout.geometry()).NoteMarkerZone().Contains(x, y))
        return {PageHit::NoteMarker};
    TokenBoxes tokens(layout, text);
    TokenBox token;
    while (tokens.Next(token))
        if (token.box.Contains(x, y))
            return HitOf(token);
    return {};
}

PageHit NearestTokenHit(const layout::PageLayout& layout, std::span<const char16_t> text,
                        std::int32_t x, std::int32_t y) {
    if (layout.pageCount() == 0) return {};
    // Lines run across the page in portrait; in the other two they are columns.
    const bool rows = layout.geometry().orientation == layout::Orientation::Portrait;
    TokenBoxes tokens(layout, text);
    TokenBox token;
    PageHit best;
    std::pair<std::int64_t, std::int64_t> bestDistance;
    while (tokens.Next(token)) {
        const platform::Rect& b = token.box;
        const std::int64_t dx = Outside(x, b.left, b.right);
        const std::int64_t dy = Outside(y, b.top, b.bottom);
        // Pairs compare by their first member, then the second: in portrait, a token 300 pixels
        // along the pointer's own line beats one straight above it but 5 pixels off.
        const std::pair<std::int64_t, std::int64_t> distance = rows ? std::pair{dy, dx} : std::pair{dx, dy};
        // bestDistance starts at {0, 0}, which nothing can beat, so the kind test lets the first
        // token in. On a tie the earlier token stays.
        if (best.kind == PageHit::None || distance < bestDistance) {
            best = HitOf(token);
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace view
