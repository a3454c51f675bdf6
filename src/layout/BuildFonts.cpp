#include <algorithm>
#include <cstdint>

#include "layout/LayoutFonts.h"

namespace layout {
namespace {

// A registry value outside the size list must still give a font the platform can make.
constexpr std::int64_t kLargestFontPixels = 1000;

}  // namespace

std::int32_t FontHeightFor(std::uint32_t fontSize) {
    switch (fontSize) {
        case 0: return -12;
        case 1: return -14;
        case 2: return -16;
        case 3: return -18;
        default: break;
    }
    if (fontSize <= 8) return -static_cast<std::int32_t>(fontSize + 4);
    // The handheld computed this on a signed index, so a huge value wraps to a small one.
    std::int64_t index = static_cast<std::int32_t>(fontSize);
    std::int64_t height = 2 * (2 - index);
    return static_cast<std::int32_t>(std::clamp(height, -kLargestFontPixels, kLargestFontPixels));
}

LayoutFonts BuildFonts(const settings::ReaderSettings& settings, platform::FontMetrics& metrics) {
    LayoutFonts fonts;
    fonts.mainFont.name = settings.FontName;
    fonts.mainFont.height = FontHeightFor(settings.FontSize);
    fonts.mainFont.rotated = settings.Display == 2;
    fonts.rotatedFont = fonts.mainFont;
    fonts.rotatedFont.rotated = true;
    for (std::size_t c = 0; c < kNarrowCount; ++c) {
        char16_t unit = static_cast<char16_t>(c);
        fonts.charWidths[c] = std::max(0, metrics.TextExtent(fonts.mainFont, {&unit, 1}).width);
    }
    fonts.charWidths[0x0A] = 0;
    fonts.charWidths[0x0D] = 0;
    fonts.refGlyphSize = metrics.TextExtent(fonts.mainFont, {&kReferenceIdeograph, 1});
    return fonts;
}

}  // namespace layout
