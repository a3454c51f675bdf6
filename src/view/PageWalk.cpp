#include "view/PageWalk.h"

#include <algorithm>

#include "layout/BlockGeometry.h"
#include "layout/LineBreaking.h"
#include "layout/LinePlacement.h"
#include "layout/ParagraphDirection.h"
#include "layout/Tokenizer.h"
#include "view/LineAlignment.h"

namespace view {

using layout::TokenKind;

PageWalk::PageWalk(const layout::PageLayout& layout, std::span<const char16_t> text,
                   std::int32_t page)
    : geometry_(layout.geometry()), line_(layout.geometry()), rules_(layout.Rules()), text_(text) {
    const layout::PageEntry& row = layout.pages().Row(page);
    state_.Begin(layout.pages().PageStart(page), layout.pages().PageEnd(page),
                 geometry_.baseLineHeight, row.linkState, row.textColor, row.style);
    joined_ = layout::JoinedLineCursor(layout.pages().joined(), state_.scanPos);
    margins_ = row.style.margins;
    line_ = layout::BlockGeometry(geometry_, margins_);
    penX_ = line_.textArea.left;
    if (Reordered())
        rightToLeft_ = layout::RightToLeftFrom(
            text_, layout::ParagraphStart(text_, state_.scanPos, rules_), rules_);
}

// Text in a legacy CJK encoding has no right-to-left letters, and vertical writing sets
// whatever it has down its columns in text order.
bool PageWalk::Reordered() const {
    return rules_.Unicode() && geometry_.orientation != layout::Orientation::Vertical;
}

bool PageWalk::Next() {
    if (!Reordered()) return NextInTextOrder();
    if (next_ == states_.size() && !ReadLine()) {
        shown_ = &state_;
        return false;
    }
    const std::size_t current = next_++;
    shown_ = &states_[current];
    x_ = items_[current].x;
    atLineStart_ = lineStarts_[current];
    return true;
}

bool PageWalk::NextInTextOrder() {
    if (placed_) EndPlacedToken();
    placed_ = PlaceToken();
    x_ = penX_;
    lineOffset_ = penLine_;
    atLineStart_ = penX_ == line_.textArea.left;
    return placed_;
}

bool PageWalk::ReadLine() {
    states_.clear();
    items_.clear();
    lineStarts_.clear();
    next_ = 0;
    if (!carried_ && !PlaceToken()) return false;
    carried_ = false;
    lineOffset_ = penLine_;
    lineRightToLeft_ = rightToLeft_;
    KeepPlacedToken();
    while (PlaceToken()) {
        if (penLine_ != lineOffset_) {
            carried_ = true;
            break;
        }
        KeepPlacedToken();
    }
    order_.Arrange(items_, text_, lineRightToLeft_, lineLeft_, lineRight_);
    const layout::LayoutState& last = states_.back();
    lineHeight_ = last.lineHeight;
    if (!lineRightToLeft_)
        AlignLine(items_, last.style.block.align, last.breakAfter || last.scanPos >= text_.size(),
                  lineLeft_, lineRight_);
    return true;
}

// Keeps the token just placed for the line, then ends it; a line end that breaks the line
// begins a paragraph, whose direction the next line takes.
void PageWalk::KeepPlacedToken() {
    const layout::LayoutState& s = state_;
    states_.push_back(s);
    lineStarts_.push_back(penX_ == line_.textArea.left);
    // The margins in force where the line starts, after any code there that sets them.
    if (lineStarts_.back()) {
        lineLeft_ = line_.textArea.left;
        lineRight_ = line_.lineRight;
    }
    items_.push_back({s.tokenKind, s.tokenStart, s.tokenEnd, 0, penX_});
    const bool breaks = s.breakAfter;
    EndPlacedToken();
    if (breaks)
        rightToLeft_ = layout::RightToLeftFrom(text_, state_.tokenStart, rules_);
    else
        items_.back().advance = penX_ - items_.back().x;
}

bool PageWalk::PlaceToken() {
    if (!layout::NextToken(state_, text_, rules_, joined_)) return false;
    // The room above a block, as pagination gave it: none at the page's top.
    const std::int32_t room = layout::FollowMargins(geometry_, state_, text_, margins_, line_, penX_);
    if (room > 0 && penLine_ != 0) penLine_ += room;
    if (state_.tokenKind == TokenKind::TabStop)
        penX_ = layout::NextTabColumn(penX_, line_.textArea.left, geometry_.tabWidth);
    layout::HyphenateAtLineEnd(state_, text_, rules_, line_, penX_);
    layout::FitWordToLine(state_, text_, rules_, line_);
    if (layout::StartsNewLine(state_, text_, rules_, line_, penX_)) {
        // The new line starts at the base height, as pagination's does, so that an
        // invisible zero-size picture cannot open a gap pagination did not count.
        penLine_ += state_.lineHeight;
        penX_ = line_.textArea.left;
        state_.lineHeight = geometry_.baseLineHeight;
    }
    if (state_.tokenKind == TokenKind::Picture || layout::RaisesLine(state_))
        state_.lineHeight = std::max(state_.lineHeight, state_.tokenHeight);
    return true;
}

void PageWalk::EndPlacedToken() {
    if (state_.breakAfter) {
        penLine_ += state_.lineHeight;
        penX_ = line_.textArea.left;
        state_.lineHeight = geometry_.baseLineHeight;
    } else if (penX_ != line_.textArea.left || !layout::TakesNoRoomAtLineStart(state_, text_)) {
        penX_ += state_.tokenWidth;
    }
    state_.tokenStart = state_.scanPos;
}

}  // namespace view
