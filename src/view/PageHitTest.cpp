#include "view/PageHitTest.h"

#include "view/PagePositions.h"
#include "view/TokenBoxes.h"

namespace view {

PageHit HitTest(const layout::PageLayout& layout, std::span<const char16_t> text, std::int32_t x,
                std::int32_t y) {
    if (layout.pageCount() == 0) return {};
    if (layout.pages().Row(layout.currentPage()).hasNote &&
        PagePositions(layout.geometry()).NoteMarkerZone().Contains(x, y))
        return {PageHit::NoteMarker};
    TokenBoxes tokens(layout, text);
    TokenBox token;
    while (tokens.Next(token))
        if (token.box.Contains(x, y))
            return {PageHit::Token, token.start, token.end, token.linkState, token.linkToChapter};
    return {};
}

}  // namespace view
