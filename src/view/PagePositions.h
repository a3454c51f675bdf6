#pragma once
// Where the painters put things on screen, per orientation, from the layout position of a
// token: x along its line and the line position (portrait: y from the top; rotated: the
// screen column c, moving leftwards line by line).

#include <cstdint>

#include "layout/PageGeometry.h"
#include "platform/Rect.h"

namespace view {

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenLine {
    ScreenPoint from;
    ScreenPoint to;  // not drawn
};

class PagePositions {
public:
    explicit PagePositions(const layout::PageGeometry& geometry) : g_(geometry) {}

    // The line position of the line `lineOffset` pixels from the page's first line.
    std::int32_t Line(std::int32_t lineOffset) const;
    ScreenPoint NoteMarker() const;
    platform::Rect HighlightBox(std::int32_t x, std::int32_t line, std::int32_t width) const;
    // What the pen hits and a selection inverts for a text token.
    platform::Rect TokenBox(std::int32_t x, std::int32_t line, std::int32_t width) const;
    // Where a click on a page with a note opens the note instead of selecting.
    platform::Rect NoteMarkerZone() const;
    // `upright`: a wide character in vertical writing, drawn in the main font; every other
    // text in vertical writing is a rotated run.
    ScreenPoint TextOrigin(std::int32_t x, std::int32_t line, bool upright) const;
    ScreenLine Underline(std::int32_t x, std::int32_t line, std::int32_t width) const;
    ScreenPoint PictureOrigin(std::int32_t x, std::int32_t line, std::int32_t lineHeight) const;
    // The rule's dark line and its light companion, for the line position after the break.
    ScreenLine RuleLine(std::int32_t line) const;
    ScreenLine CompanionLine(std::int32_t line) const;

private:
    // The note marker stands in the ten pixels before the lines' start (on the handheld's
    // page, the edge of the screen).
    std::int32_t MarkerStart() const { return g_.textArea.left - kMarkerRoom; }
    static constexpr std::int32_t kMarkerRoom = 10;
    ScreenLine Across(std::int32_t t) const;  // a rotated rule line at screen column t
    std::int32_t RuleOffset(std::int32_t line) const;

    const layout::PageGeometry& g_;
};

}  // namespace view
