#pragma once
// The start of a PNG file of a given size, as far as its header: what a picture's size is
// read from, for tests that never decode it.

#include <cstdint>
#include <string>

namespace testing_support {

inline std::string PngHead(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (const std::uint32_t side : {width, height})
        for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>(side >> shift));
    return bytes + std::string(5, '\0');
}

}  // namespace testing_support
