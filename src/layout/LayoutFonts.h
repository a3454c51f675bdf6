#pragma once
// The text fonts and what is measured of them.

#include <array>
#include <cstdint>

#include "platform/FontMetrics.h"
#include "platform/FontChoice.h"
#include "settings/ReaderSettings.h"

namespace layout {

inline constexpr std::size_t kNarrowCount = 0xA1;  // U+0000..U+00A0
inline constexpr char16_t kReferenceIdeograph = u'國';

struct LayoutFonts {
    platform::FontChoice mainFont;     // rotated in landscape
    platform::FontChoice rotatedFont;  // always rotated
    std::array<std::int32_t, kNarrowCount> charWidths{};  // advances in mainFont
    platform::Size refGlyphSize;     // of the reference ideograph in mainFont
};

// The font height for a FontSize index, as the size list of the settings orders them.
// Values the list does not hold follow the last rule, kept to a size a font can have.
std::int32_t FontHeightFor(std::uint32_t fontSize);

// Creates both fonts from FontName, FontSize and Display and measures them.
LayoutFonts BuildFonts(const settings::ReaderSettings& settings, platform::FontMetrics& metrics);

}  // namespace layout
