/*
 * Makes the size, ratio and width figures of the member list by plain arithmetic, keeping no
 * state.
 */
#include "archive/ZipListFormat.h"

#include <algorithm>

namespace archive {

std::string ZipSizeText(std::uint64_t uncompressedSize) {
    // Testing the remainder avoids adding 500 first, which could wrap near the 64-bit maximum; 499
    // bytes give "0KB".
    return std::to_string(uncompressedSize / 1000 + (uncompressedSize % 1000 >= 500 ? 1 : 0)) +
           "KB";
}

std::string ZipRatioText(std::uint64_t compressedSize, std::uint64_t uncompressedSize) {
    if (uncompressedSize == 0) return "0%";
    // A compressed size beyond 2^57 would overflow the product; no real member has one.
    const std::uint64_t percent = compressedSize <= UINT64_MAX / 100
                                      ? compressedSize * 100 / uncompressedSize
                                      : compressedSize / uncompressedSize * 100;
    return std::to_string(percent) + "%";
}

std::array<int, 3> ZipColumnWidths(int clientWidth) {
    // Width 300 makes a unit of about 21.43 and columns of 166, 85 and 47, 298 in all; width 0
    // gives 0, 0 and 5.
    const double unit = clientWidth / 14.0;
    auto width = [](double w) { return std::max(0, static_cast<int>(w)); };
    return {width(unit * 8 - 5), width(unit * 4), width(unit * 2 + 5)};
}

}  // namespace archive
