#include "layout/StyledFont.h"

#include <cstdlib>

namespace layout {

std::int32_t ScaledToStyle(std::int32_t value, const RunStyle& style) {
    const std::int64_t scaled = std::int64_t{value} * style.sizePercent;
    return static_cast<std::int32_t>((scaled + (scaled < 0 ? -50 : 50)) / 100);
}

platform::FontChoice StyledFont(const platform::FontChoice& body, const RunStyle& style) {
    platform::FontChoice font = body;
    switch (style.family) {
        case RunFamily::Body: break;
        case RunFamily::Serif: font.name = "serif"; break;
        case RunFamily::Sans: font.name = "sans-serif"; break;
        case RunFamily::Monospace: font.name = "monospace"; break;
    }
    font.height = ScaledToStyle(body.height, style);
    if (font.height == 0) font.height = body.height < 0 ? -1 : 1;
    font.weight = style.weight;
    font.italic = style.italic;
    return font;
}

}  // namespace layout
