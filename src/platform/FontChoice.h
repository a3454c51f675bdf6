#pragma once
// A font as the layout asks for it; the platform turns it into a real font.

#include <cstdint>
#include <string>

namespace platform {

struct FontChoice {
    // A family, or one of the generic ones "serif", "sans-serif" and "monospace".
    std::string name;
    // As the handheld's font records have it: a negative height asks for that many pixels
    // of character height, a positive one for that many pixels of character cell.
    std::int32_t height = 0;
    // Drawn turned 90 degrees clockwise, the text running down the screen.
    bool rotated = false;
    std::uint16_t weight = 400;  // 100 to 900, as CSS weighs fonts
    bool italic = false;
    bool operator==(const FontChoice&) const = default;
};

}  // namespace platform
