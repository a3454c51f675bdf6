#pragma once
// The page geometry the layout benchmarks measure with: every narrow unit 8 pixels wide,
// the ideograph 16 x 16, for a client area of the given size.

#include "layout/PageGeometry.h"
#include "settings/ReaderSettings.h"

namespace bench {

inline layout::PageGeometry FixedGeometry(const settings::ReaderSettings& settings,
                                          std::int32_t width, std::int32_t height) {
    layout::LayoutFonts fonts;
    fonts.charWidths.fill(8);
    fonts.refGlyphSize = {16, 16};
    return layout::ComputeGeometry(fonts, {0, 0, width, height}, settings);
}

}  // namespace bench
