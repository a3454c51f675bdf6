#pragma once
// The token walk over one page, placing each token exactly as pagination placed it: the
// line ends pagination joined are those its table records. The painters draw what it
// places; hit testing and the selection's inversion walk it too. Over a text under unicode
// rules set along lines (not in vertical writing) it reads a line ahead, so that the tokens
// of a line with right-to-left text can be shown in the order UAX #9 gives them: the
// tokens still come in text order, each where it is shown.

#include <cstdint>
#include <span>
#include <vector>

#include "layout/LayoutState.h"
#include "layout/PageLayout.h"
#include "layout/TokenRules.h"
#include "view/LineOrder.h"

namespace view {

class PageWalk {
public:
    // The walk over page `page` of `layout` (which must outlive it, its table unchanged),
    // starting from the colour and link state stored for the page. A page the table does
    // not hold is empty.
    PageWalk(const layout::PageLayout& layout, std::span<const char16_t> text, std::int32_t page);

    // The next token, placed: tab stop, wrap to a new line, a picture's line height, its
    // place in the line as shown. False at the end of the page.
    bool Next();

    // The tokenizer's state after the token Next gave (before the first, at the page's start).
    const layout::LayoutState& state() const { return *shown_; }
    const layout::TokenRules& rules() const { return rules_; }
    // Where the token given by Next stands: along the line, in layout coordinates (its left
    // end as shown), and the distance of its line from the page's first line.
    std::int32_t x() const { return x_; }
    std::int32_t lineOffset() const { return lineOffset_; }
    // The token is the first of its line in text order.
    bool AtLineStart() const { return atLineStart_; }
    // The paragraph of the token's line runs right to left (never in vertical writing, nor
    // in a text under the legacy rule of widths).
    bool RightToLeft() const { return lineRightToLeft_; }
    // The height of the token's line: the whole line's where the walk reads a line ahead,
    // else as far as the line has come.
    std::int32_t LineHeight() const { return Reordered() ? lineHeight_ : state_.lineHeight; }

private:
    // Pagination's placement, a token at a time, at the pen (penX_, penLine_).
    bool PlaceToken();
    void EndPlacedToken();
    // With reordering: the tokens up to the line's end, placed; false at the end of the page.
    bool ReadLine();
    void KeepPlacedToken();
    bool Reordered() const;
    // Without reordering: each token as it is placed.
    bool NextInTextOrder();

    const layout::PageGeometry& geometry_;
    layout::PageGeometry line_;     // the page's, narrowed by the margins of the block walked
    layout::BlockMargins margins_;  // line_'s
    layout::TokenRules rules_;
    std::span<const char16_t> text_;
    layout::LayoutState state_;
    layout::JoinedLineCursor joined_;
    std::int32_t penX_ = 0;
    std::int32_t penLine_ = 0;
    // A token read past the line's end starts the next line.
    bool carried_ = false;
    // The paragraph of the next line to be read runs right to left.
    bool rightToLeft_ = false;
    LineOrder order_;

    // The line being given out: each token's state, place and whether it starts the line.
    std::vector<layout::LayoutState> states_;
    std::vector<LineItem> items_;
    std::vector<bool> lineStarts_;
    std::size_t next_ = 0;
    bool placed_ = false;  // in text order: a token is placed and not yet ended

    // The token given out.
    const layout::LayoutState* shown_ = &state_;
    std::int32_t x_ = 0;
    std::int32_t lineOffset_ = 0;
    bool atLineStart_ = false;
    bool lineRightToLeft_ = false;
    std::int32_t lineHeight_ = 0;
    std::int32_t lineLeft_ = 0;   // the ends of the line being given out
    std::int32_t lineRight_ = 0;
};

}  // namespace view
