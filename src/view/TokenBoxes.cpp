#include "view/TokenBoxes.h"

namespace view {

TokenBoxes::TokenBoxes(const layout::PageLayout& layout, std::span<const char16_t> text,
                       std::int32_t page)
    : at_(layout.geometry()), text_(text), walk_(layout, text, page) {}

bool TokenBoxes::Next(TokenBox& token) {
    while (walk_.Next()) {
        if (!layout::IsTextToken(walk_.state().tokenKind)) continue;
        Fill(token);
        return true;
    }
    return false;
}

void TokenBoxes::Fill(TokenBox& token) const {
    const layout::LayoutState& s = walk_.state();
    token.box = at_.TokenBox(walk_.x(), at_.Line(walk_.lineOffset()), s.tokenWidth);
    token.start = s.tokenStart;
    token.end = s.tokenEnd;
    token.linkState = s.linkState;
    token.linkToChapter = s.linkToChapter;
    token.lineStartSpace = s.tokenKind == layout::TokenKind::Space && walk_.AtLineStart();
    token.hasParts = IsShapedRun(walk_.rules(), s);
    token.lineOffset = walk_.lineOffset();
    token.rightToLeft = walk_.RightToLeft();
}

void TokenBoxes::Pieces(std::vector<TokenBox>& pieces) {
    pieces.clear();
    TokenBox whole;
    Fill(whole);
    if (!whole.hasParts) {
        pieces.push_back(whole);
        return;
    }
    RunClusters(walk_.rules(), text_, walk_.state(), walk_.RightToLeft(), spans_);
    const std::int32_t line = at_.Line(walk_.lineOffset());
    for (const ClusterSpan& span : spans_) {
        TokenBox piece = whole;
        piece.box = at_.TokenBox(walk_.x() + span.from, line, span.to - span.from);
        piece.start = span.start;
        piece.end = span.end;
        pieces.push_back(piece);
    }
}

}  // namespace view
