#pragma once
// The screen boxes of the current page's text tokens, in text order, placed by the same
// walk as the painters: what the pen hits is what it sees, and a selection inverts it. A run
// of proportional text can be taken apart into its grapheme clusters.

#include <cstdint>
#include <span>
#include <vector>

#include "layout/PageLayout.h"
#include "platform/Rect.h"
#include "view/PagePositions.h"
#include "view/PageWalk.h"
#include "view/RunClusters.h"

namespace view {

struct TokenBox {
    platform::Rect box;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::int32_t linkState = 0;   // the link state at the token, 0 outside a link
    bool linkToChapter = false;   // the token's link goes to a chapter, not a name tag
    bool lineStartSpace = false;  // a space at the start of a line, which takes no room
    bool hasParts = false;        // a run whose clusters can be hit and selected one by one
    std::int32_t lineOffset = 0;  // the distance of the token's line from the page's first
    bool rightToLeft = false;     // the paragraph of the token's line runs right to left
};

class TokenBoxes {
public:
    // Over page `page` of `layout` (which must outlive the object), in the place the
    // geometry gives a page: a spread's right page is `spreadShift` further right.
    TokenBoxes(const layout::PageLayout& layout, std::span<const char16_t> text, std::int32_t page);
    // Over the current page.
    TokenBoxes(const layout::PageLayout& layout, std::span<const char16_t> text)
        : TokenBoxes(layout, text, layout.currentPage()) {}

    // The next text token; false at the end of the page.
    bool Next(TokenBox& token);
    // The parts of the token Next gave last, in text order: the clusters of a run that has
    // parts, each with its box (together the token's box), else the token whole.
    void Pieces(std::vector<TokenBox>& pieces);

private:
    // The token the walk gave last.
    void Fill(TokenBox& token) const;

    PagePositions at_;
    std::span<const char16_t> text_;
    PageWalk walk_;
    std::vector<ClusterSpan> spans_;
};

}  // namespace view
