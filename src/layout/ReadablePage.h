#pragma once
// The page a desktop window gives a book: a margin in em of the body font on every side,
// and a column no longer than the measure, centred between the margins. In a window wider
// than tall with room for two such pages (portrait or vertical writing), two pages side by
// side, each centred in its half. The measure runs along the lines: in vertical writing it
// bounds the height of the columns.

#include <cstdint>

#include "layout/LayoutFonts.h"
#include "layout/PageGeometry.h"
#include "platform/Rect.h"
#include "settings/ReaderSettings.h"

namespace layout {

// The ideograph cells of a line as long as `latinCharacters` Latin ones: 40 for 66.
std::int32_t IdeographsFor(std::uint32_t latinCharacters);

struct ReadableFrame {
    std::int32_t margin = 0;  // in pixels
    // The measure in pixels along the line; none (0) when LineLength is 0.
    std::int32_t measure = 0;
    // The column of the first (left) page, in screen coordinates.
    platform::Rect column;
    // From the left page to the right one, in pixels; 0 for one page.
    std::int32_t spreadShift = 0;
};

// `along` is the advance of an ideograph along the line (CharSpace included), which the
// measure of a book in ideographs counts.
ReadableFrame FrameReadablePage(const LayoutFonts& fonts, const platform::Rect& client,
                                const settings::ReaderSettings& settings, Orientation orientation,
                                bool ideographMeasure, std::int32_t along);

}  // namespace layout
