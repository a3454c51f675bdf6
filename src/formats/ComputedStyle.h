#pragma once
// An element's style as the converter sets its text by: its own properties resolved
// against its parent's (inherited ones taken from the parent, lengths in body ems), and
// turned into the style codes of its runs and its blocks.

#include <string>

#include "layout/ElementStyle.h"
#include "layout/StyleCodes.h"

namespace formats {

struct ComputedStyle {
    // Inherited.
    layout::RunStyle run;
    float sizeEm = 1;  // font size in body ems
    layout::TextAlign align = layout::TextAlign::Start;
    float indentEm = 0;
    layout::WhiteSpace whiteSpace = layout::WhiteSpace::Normal;
    layout::TextDirection direction = layout::TextDirection::Ltr;
    std::string lang;
    bool quotation = false;  // inside a blockquote, an epigraph or a citation
    // Not inherited: the element's own.
    layout::Display display = layout::Display::Inline;
    layout::BreakBefore breakBefore = layout::BreakBefore::Auto;
    float marginTopEm = 0;
    float marginBottomEm = 0;
    // The left and right edges of the element's box from the body's, in body ems.
    float leftEm = 0;
    float rightEm = 0;

    bool Preformatted() const {
        return whiteSpace == layout::WhiteSpace::Pre || whiteSpace == layout::WhiteSpace::PreWrap;
    }
    bool IsBlock() const { return display != layout::Display::Inline; }
};

// The style of an element whose parent has `parent` and whose own properties are `own`.
ComputedStyle ComputeStyle(const ComputedStyle& parent, const layout::ElementStyle& own);

// The block code of a paragraph of an element of style `style`, a heading of `headingLevel`
// (0 for none).
layout::BlockStyle BlockOf(const ComputedStyle& style, int headingLevel);
// Its margins, with `before` (body ems) above it.
layout::BlockMargins MarginsOf(const ComputedStyle& style, float beforeEm);

}  // namespace formats
