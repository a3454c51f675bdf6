#pragma once
// The token walk over one page, placing each token exactly as pagination placed it: the
// line ends pagination joined are those its table records. The painters draw what it
// places; hit testing and the selection's inversion walk it too.

#include <cstdint>
#include <span>

#include "layout/LayoutState.h"
#include "layout/PageLayout.h"
#include "layout/TokenRules.h"

namespace view {

class PageWalk {
public:
    // The walk over page `page` of `layout` (which must outlive it, its table unchanged),
    // starting from the colour and link state stored for the page. A page the table does
    // not hold is empty.
    PageWalk(const layout::PageLayout& layout, std::span<const char16_t> text, std::int32_t page);

    // Reads the next token and places it: tab stop, wrap to a new line, a picture's line
    // height. False at the end of the page.
    bool Next();
    // Ends the token placed by Next: the break after it, or the advance along the line.
    void EndToken();

    const layout::LayoutState& state() const { return state_; }
    // Where the token placed by Next stands: along the line, in layout coordinates, and the
    // distance of its line from the page's first line.
    std::int32_t x() const { return x_; }
    std::int32_t lineOffset() const { return lineOffset_; }
    bool AtLineStart() const { return x_ == geometry_.textArea.left; }

private:
    const layout::PageGeometry& geometry_;
    layout::TokenRules rules_;
    std::span<const char16_t> text_;
    layout::LayoutState state_;
    layout::JoinedLineCursor joined_;
    std::int32_t x_ = 0;
    std::int32_t lineOffset_ = 0;
};

}  // namespace view
