#include <algorithm>

#include "layout/PageGeometry.h"
#include "layout/ReadablePage.h"

namespace layout {
namespace {

constexpr std::uint32_t kLargestSpacing = 1000;

void PlaceScrollBar(PageGeometry& g, const platform::Rect& c) {
    g.scrollBarVertical = !NextPageToTheLeft(g);
    if (g.scrollBarVertical)
        g.scrollBar = {c.right - kScrollBarThickness, c.top - 1, c.right, c.bottom + 1};
    else
        g.scrollBar = {c.left, c.bottom + 1 - kScrollBarThickness, c.right, c.bottom + 1};
}

void PlacePortrait(PageGeometry& g, const platform::Rect& c, platform::Size glyph) {
    g.textArea = {c.left + 10, c.top, c.right - 2, c.bottom - 2};
    g.lineRight = g.textArea.right;
    g.hangLimit = c.right;
    g.pageBottom = g.textArea.bottom;
    g.pictureBottom = c.bottom;
    g.wideAdvance = glyph.width + g.charSpace;
    g.baseLineHeight = glyph.height + g.lineSpace;
    g.glyphCell = glyph.height;
}

void PlaceRotated(PageGeometry& g, const platform::Rect& c, platform::Size glyph) {
    g.textArea = {c.top + 10, c.left + 2, c.bottom - 2, c.right};
    g.lineRight = c.bottom - 2;
    g.hangLimit = c.bottom;
    g.pageBottom = g.pictureBottom = c.right;
    // In vertical writing the glyphs stand upright in the column, so the advance along it
    // is the glyph's height; in landscape the whole glyph is turned with the page.
    bool upright = g.orientation == Orientation::Vertical;
    std::int32_t along = upright ? glyph.height : glyph.width;
    std::int32_t across = upright ? glyph.width : glyph.height;
    g.wideAdvance = along + g.charSpace;
    g.baseLineHeight = across + g.lineSpace;
    g.glyphCell = across;
}

// The readable page's column, in screen coordinates, as the text area of its orientation.
// A closing mark may hang into the margin by one ideograph at most.
void PlaceColumn(PageGeometry& g, const ReadableFrame& frame) {
    const platform::Rect& c = frame.column;
    const std::int32_t hang = std::min(frame.margin, g.wideAdvance);
    if (g.orientation == Orientation::Portrait) {
        g.textArea = c;
        g.lineRight = c.right;
        g.pageBottom = g.pictureBottom = c.bottom;
    } else {
        g.textArea = {c.top, c.left, c.bottom, c.right};
        g.lineRight = c.bottom;
        g.pageBottom = g.pictureBottom = c.right;
    }
    g.hangLimit = g.lineRight + hang;
    g.spreadShift = frame.spreadShift;
}

}  // namespace

Orientation OrientationFor(std::uint32_t display) {
    if (display == 1) return Orientation::Vertical;
    if (display == 2) return Orientation::Landscape;
    return Orientation::Portrait;
}

bool NextPageToTheLeft(Orientation orientation, PageProgression progression) {
    return orientation != Orientation::Portrait || progression == PageProgression::RightToLeft;
}

// The limit applies before the cast, while the value is unsigned: 0xFFFFFFFF becomes 1000, not -1.
std::int32_t SpacingFor(std::uint32_t setting) {
    return static_cast<std::int32_t>(std::min(setting, kLargestSpacing));
}

PageGeometry ComputeGeometry(const LayoutFonts& fonts, const platform::Rect& client,
                             const settings::ReaderSettings& settings, PageProgression progression,
                             PageShape shape) {
    PageGeometry g;
    g.shape = shape;
    g.orientation = OrientationFor(settings.Display);
    g.progression = progression;
    g.clientRect = client;
    g.charSpace = SpacingFor(settings.CharSpace);
    g.lineSpace = SpacingFor(settings.LineSpace);
    g.charWidths = fonts.charWidths;
    if (g.orientation == Orientation::Portrait)
        PlacePortrait(g, client, fonts.refGlyphSize);
    else
        PlaceRotated(g, client, fonts.refGlyphSize);
    if (shape.readable)
        PlaceColumn(g, FrameReadablePage(fonts, client, settings, g.orientation,
                                         shape.ideographMeasure, g.wideAdvance));
    PlaceScrollBar(g, client);
    g.tabWidth = (g.textArea.right - g.textArea.left) / 8;
    return g;
}

}  // namespace layout
