#pragma once
// A small picture held by the core, such as the note marker.

#include <cstdint>
#include <vector>

namespace platform {

struct Bitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows from the top, width × height
};

}  // namespace platform
