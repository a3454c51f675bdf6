#pragma once
// The numbers the layout works with, derived from the fonts, the client rectangle and the
// orientation. Layout coordinates: x runs along a line and y across lines, both growing
// away from the page's first character. In portrait they are screen coordinates; in the
// rotated orientations layout x is screen y and layout y is measured from the right edge
// of the screen leftwards.

#include <array>
#include <cstdint>

#include "layout/LayoutFonts.h"
#include "layout/PageProgression.h"
#include "platform/Rect.h"
#include "settings/ReaderSettings.h"

namespace layout {

enum class Orientation : std::uint32_t {
    Portrait = 0,
    Vertical = 1,   // upright ideographs in columns from right to left
    Landscape = 2,  // the whole page turned 90 degrees clockwise
};

// Display as the layout takes it: values the settings do not know read as portrait.
Orientation OrientationFor(std::uint32_t display);

// Across the page scroll bar, in pixels.
inline constexpr std::int32_t kScrollBarThickness = 12;

// How a book's pages take the page area.
struct PageShape {
    // Margins round a column no longer than the measure, centred, and two pages side by side
    // where they fit (see ReadablePage.h); else the handheld's one page over the whole area.
    bool readable = false;
    // The measure counts ideograph cells rather than Latin characters.
    bool ideographMeasure = false;
    bool operator==(const PageShape&) const = default;
};

struct PageGeometry {
    Orientation orientation = Orientation::Portrait;
    PageProgression progression = PageProgression::LeftToRight;  // the open book's
    platform::Rect clientRect;
    platform::Rect textArea;  // in layout coordinates
    std::int32_t lineRight = 0;      // a token whose right edge passes it starts a new line
    std::int32_t pageBottom = 0;     // a line whose bottom passes it starts a new page
    std::int32_t pictureBottom = 0;  // a picture whose bottom passes it starts a new page
    std::int32_t hangLimit = 0;      // a closing mark may hang past lineRight up to here
    std::int32_t wideAdvance = 0;    // of every character from U+00A1 up, CharSpace included
    std::int32_t baseLineHeight = 0; // LineSpace included
    std::int32_t glyphCell = 0;      // across-line size of the reference glyph
    std::int32_t tabWidth = 0;       // between tab columns
    std::int32_t charSpace = 0;
    std::int32_t lineSpace = 0;
    std::array<std::int32_t, kNarrowCount> charWidths{};
    // The page scroll bar: 12 pixels wide along the right edge where the next page is
    // below, 12 pixels high along the bottom edge where it is to the left (see
    // NextPageToTheLeft). It lies over the text area.
    platform::Rect scrollBar;
    bool scrollBarVertical = true;
    // Two pages side by side: the text area is the left page's, and the right page is drawn
    // this many pixels further right; 0 when one page is shown.
    std::int32_t spreadShift = 0;
    PageShape shape;
};

// CharSpace and LineSpace as the layout takes them: a registry value beyond any spacing the
// settings offer is held to one that keeps every measure well inside 32 bits.
std::int32_t SpacingFor(std::uint32_t setting);

// The next page lies to the left in the rotated orientations, whose lines follow each
// other leftwards whatever the book says, and in portrait for a book whose pages progress
// right to left; else it is below. The ways of turning pages and the scroll bar follow it.
bool NextPageToTheLeft(Orientation orientation, PageProgression progression);
inline bool NextPageToTheLeft(const PageGeometry& g) {
    return NextPageToTheLeft(g.orientation, g.progression);
}

PageGeometry ComputeGeometry(const LayoutFonts& fonts, const platform::Rect& client,
                             const settings::ReaderSettings& settings,
                             PageProgression progression = PageProgression::LeftToRight,
                             PageShape shape = {});

}  // namespace layout
