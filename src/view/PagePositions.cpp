#include "view/PagePositions.h"

namespace view {

using layout::Orientation;

// With a text area from 20 to 600, a base line height of 24 and an offset of 48, portrait gives 68
// and vertical 600 - 24 - 48 = 528, the column's left edge.
std::int32_t PagePositions::Line(std::int32_t lineOffset) const {
    switch (g_.orientation) {
        case Orientation::Portrait: return g_.textArea.top + lineOffset;
        case Orientation::Vertical: return g_.textArea.bottom - g_.baseLineHeight - lineOffset;
        case Orientation::Landscape: return g_.pageBottom - g_.lineSpace - lineOffset;
    }
    return 0;
}

ScreenPoint PagePositions::NoteMarker() const {
    switch (g_.orientation) {
        case Orientation::Portrait: return {MarkerStart(), g_.textArea.top + g_.lineSpace + 2};
        case Orientation::Vertical: return {g_.textArea.bottom - g_.baseLineHeight + 2, MarkerStart()};
        case Orientation::Landscape: return {g_.pageBottom - g_.lineSpace - 8, MarkerStart()};
    }
    return {};
}

platform::Rect PagePositions::HighlightBox(std::int32_t x, std::int32_t line,
                                           std::int32_t width) const {
    // A landscape line's highlight lies LineSpace further right than the box the pen hits.
    const std::int32_t shift = g_.orientation == Orientation::Landscape ? g_.lineSpace : 0;
    return TokenBox(x, line + shift, width);
}

platform::Rect PagePositions::TokenBox(std::int32_t x, std::int32_t line,
                                       std::int32_t width) const {
    // `line` is the left edge of a vertical column but the right edge of a landscape one: at 500
    // with a height of 24, they span 500..524 and 476..500.
    const std::int32_t b = g_.baseLineHeight;
    switch (g_.orientation) {
        case Orientation::Portrait: return {x, line, x + width, line + b};
        case Orientation::Vertical: return {line, x, line + b, x + width};
        case Orientation::Landscape: return {line - b, x, line, x + width};
    }
    return {};
}

platform::Rect PagePositions::NoteMarkerZone() const {
    const std::int32_t b = g_.baseLineHeight;
    const std::int32_t m = MarkerStart();
    switch (g_.orientation) {
        case Orientation::Portrait: return {m, g_.textArea.top, m + 10, g_.textArea.top + b};
        case Orientation::Vertical: return {g_.textArea.bottom - b, m, g_.textArea.bottom, m + 10};
        case Orientation::Landscape: return {g_.pageBottom - b, m, g_.pageBottom, m + 10};
    }
    return {};
}

ScreenPoint PagePositions::TextOrigin(std::int32_t x, std::int32_t line, bool upright) const {
    switch (g_.orientation) {
        case Orientation::Portrait: return {x, line + g_.lineSpace};
        case Orientation::Vertical: return {upright ? line : line + g_.glyphCell, x};
        case Orientation::Landscape: return {line, x};
    }
    return {};
}

ScreenLine PagePositions::Underline(std::int32_t x, std::int32_t line, std::int32_t width) const {
    const std::int32_t b = g_.baseLineHeight;
    switch (g_.orientation) {
        case Orientation::Portrait: return {{x, line + b}, {x + width, line + b}};
        // One pixel left of the column, outside the token's box, just as portrait's line + b is
        // the first row below it.
        case Orientation::Vertical: return {{line - 1, x}, {line - 1, x + width}};
        case Orientation::Landscape: {
            std::int32_t c = line - g_.glyphCell - 2;
            return {{c, x}, {c, x + width}};
        }
    }
    return {};
}

ScreenPoint PagePositions::PictureOrigin(std::int32_t x, std::int32_t line,
                                         std::int32_t lineHeight) const {
    switch (g_.orientation) {
        case Orientation::Portrait: return {x, line + g_.lineSpace};
        case Orientation::Vertical: return {line + g_.baseLineHeight - lineHeight, x};
        case Orientation::Landscape: return {line + g_.lineSpace - lineHeight, x};
    }
    return {};
}

std::int32_t PagePositions::RuleOffset(std::int32_t line) const {
    const std::int32_t b = g_.baseLineHeight;
    switch (g_.orientation) {
        case Orientation::Portrait: return line - b / 2;
        case Orientation::Vertical: return line + b + b / 2;
        case Orientation::Landscape: return line + (b - b / 2);
    }
    return 0;
}

// A line down the screen at x = t; the text area's left and lineRight are page terms and become
// screen y.
ScreenLine PagePositions::Across(std::int32_t t) const {
    return {{t, g_.textArea.left}, {t, g_.lineRight}};
}

ScreenLine PagePositions::RuleLine(std::int32_t line) const {
    std::int32_t t = RuleOffset(line);
    if (g_.orientation == Orientation::Portrait)
        return {{g_.textArea.left, t}, {g_.lineRight, t}};
    return Across(t);
}

ScreenLine PagePositions::CompanionLine(std::int32_t line) const {
    std::int32_t t = RuleOffset(line);
    if (g_.orientation == Orientation::Portrait)
        return {{g_.textArea.left, t + 1}, {g_.lineRight, t + 1}};
    // The second line lies one pixel further in the direction lines advance: down in portrait,
    // left here, so a rule at 137 has its companion at 136.
    return Across(t - 1);
}

}  // namespace view
