#include "view/PageWalk.h"

#include <algorithm>

#include "layout/LineBreaking.h"
#include "layout/LinePlacement.h"
#include "layout/Tokenizer.h"

namespace view {

using layout::TokenKind;

PageWalk::PageWalk(const layout::PageLayout& layout, std::span<const char16_t> text,
                   std::int32_t page)
    : geometry_(layout.geometry()), rules_(layout.Rules()), text_(text) {
    const layout::PageEntry& row = layout.pages().Row(page);
    state_.Begin(layout.pages().PageStart(page), layout.pages().PageEnd(page),
                 geometry_.baseLineHeight, row.linkState, row.textColor);
    joined_ = layout::JoinedLineCursor(layout.pages().joined(), state_.scanPos);
    x_ = geometry_.textArea.left;
}

bool PageWalk::Next() {
    if (!layout::NextToken(state_, text_, rules_, joined_)) return false;
    if (state_.tokenKind == TokenKind::TabStop)
        x_ = layout::NextTabColumn(x_, geometry_.textArea.left, geometry_.tabWidth);
    layout::HyphenateAtLineEnd(state_, text_, rules_, geometry_, x_);
    layout::FitWordToLine(state_, text_, rules_, geometry_);
    if (layout::StartsNewLine(state_, text_, rules_, geometry_, x_)) {
        // The new line starts at the base height, as pagination's does, so that an
        // invisible zero-size picture cannot open a gap pagination did not count.
        lineOffset_ += state_.lineHeight;
        x_ = geometry_.textArea.left;
        state_.lineHeight = geometry_.baseLineHeight;
    }
    if (state_.tokenKind == TokenKind::Picture)
        state_.lineHeight = std::max(state_.lineHeight, state_.tokenHeight);
    return true;
}

void PageWalk::EndToken() {
    if (state_.breakAfter) {
        lineOffset_ += state_.lineHeight;
        x_ = geometry_.textArea.left;
        state_.lineHeight = geometry_.baseLineHeight;
    } else if (!AtLineStart() || !layout::TakesNoRoomAtLineStart(state_, text_)) {
        x_ += state_.tokenWidth;
    }
    state_.tokenStart = state_.scanPos;
}

}  // namespace view
