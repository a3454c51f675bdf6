#include "view/TokenBoxes.h"

namespace view {

TokenBoxes::TokenBoxes(const layout::PageLayout& layout, std::span<const char16_t> text)
    : at_(layout.geometry()), walk_(layout, text, layout.currentPage()) {}

bool TokenBoxes::Next(TokenBox& token) {
    while (walk_.Next()) {
        const layout::LayoutState& s = walk_.state();
        if (!layout::IsTextToken(s.tokenKind)) continue;
        token.box = at_.TokenBox(walk_.x(), at_.Line(walk_.lineOffset()), s.tokenWidth);
        token.start = s.tokenStart;
        token.end = s.tokenEnd;
        token.linkState = s.linkState;
        token.linkToChapter = s.linkToChapter;
        token.lineStartSpace = s.tokenKind == layout::TokenKind::Space && walk_.AtLineStart();
        return true;
    }
    return false;
}

}  // namespace view
