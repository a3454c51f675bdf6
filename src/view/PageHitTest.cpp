#include "view/PageHitTest.h"

#include <utility>
#include <vector>

#include "view/PagePositions.h"
#include "view/SpreadPages.h"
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

// How far a point lies from a box: across the lines first, then along them. Lines run
// across the page in portrait; in the other two orientations they are columns.
class Distance {
public:
    Distance(const layout::PageLayout& layout, std::int32_t x, std::int32_t y)
        : rows_(layout.geometry().orientation == layout::Orientation::Portrait), x_(x), y_(y) {}

    std::pair<std::int64_t, std::int64_t> To(const platform::Rect& b) const {
        const std::int64_t dx = Outside(x_, b.left, b.right);
        const std::int64_t dy = Outside(y_, b.top, b.bottom);
        return rows_ ? std::pair{dy, dx} : std::pair{dx, dy};
    }

    // The piece nearest the point; `pieces` is not empty.
    const TokenBox& Nearest(const std::vector<TokenBox>& pieces) const {
        const TokenBox* best = &pieces.front();
        for (const TokenBox& piece : pieces)
            if (To(piece.box) < To(best->box)) best = &piece;
        return *best;
    }

private:
    bool rows_;
    std::int32_t x_;
    std::int32_t y_;
};

PageHit HitOf(const TokenBox& token) {
    return {PageHit::Token, token.start, token.end, token.linkState, token.linkToChapter};
}

// The cluster of the token `tokens` gave last that lies nearest the point.
PageHit PieceHit(TokenBoxes& tokens, const Distance& distance) {
    std::vector<TokenBox> pieces;
    tokens.Pieces(pieces);
    return HitOf(distance.Nearest(pieces));
}

}  // namespace

PageHit HitTest(const layout::PageLayout& layout, std::span<const char16_t> text, std::int32_t x,
                std::int32_t y) {
    const std::int32_t page = PageUnder(layout, x).page;
    if (page < 0) return {};
    if (layout.pages().Row(page).hasNote &&
        PagePositions(layout.geometry()).NoteMarkerZone().Contains(x, y))
        return {PageHit::NoteMarker};
    TokenBoxes tokens(layout, text, page);
    TokenBox token;
    while (tokens.Next(token))
        if (token.box.Contains(x, y)) return PieceHit(tokens, Distance(layout, x, y));
    return {};
}

PageHit NearestTokenHit(const layout::PageLayout& layout, std::span<const char16_t> text,
                        std::int32_t x, std::int32_t y) {
    const std::int32_t page = PageUnder(layout, x).page;
    if (page < 0) return {};
    const Distance distance(layout, x, y);
    TokenBoxes tokens(layout, text, page);
    TokenBox token;
    TokenBox best;
    bool found = false;
    while (tokens.Next(token)) {
        if (!found || distance.To(token.box) < distance.To(best.box)) best = token;
        found = true;
    }
    if (!found) return {};
    if (!best.hasParts) return HitOf(best);
    // The nearest token is a run: the walk again to it, for its nearest cluster.
    TokenBoxes again(layout, text, page);
    while (again.Next(token))
        if (token.start == best.start) return PieceHit(again, distance);
    return HitOf(best);
}

}  // namespace view
