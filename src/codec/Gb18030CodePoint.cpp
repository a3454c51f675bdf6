/*
 * Turns the linear index of a four-byte GB 18030 sequence into a code point, by offset or by a
 * search of sorted runs.
 */
#include <algorithm>

#include "codec/Tables.h"

namespace codec {

char32_t Gb18030CodePoint(std::uint32_t linear) {
    if (linear >= kGb18030SupplementaryFirst) {
        const std::uint32_t offset = linear - kGb18030SupplementaryFirst;
        // The bound keeps results within Unicode: offset 0xFFFFF gives 0x10FFFF, the last code
        // point.
        return offset < 0x100000 ? 0x10000 + offset : kUnmapped;
    }
    if (linear >= kGb18030BmpCount) return kUnmapped;
    // Finds the first run starting past linear; the one before it holds the value.
    const auto after = std::upper_bound(
        Gb18030Ranges.begin(), Gb18030Ranges.end(), linear,
        [](std::uint32_t value, const Gb18030Run& run) { return value < run.linear; });
    const Gb18030Run& run = *(after - 1);  // the first run starts at 0
    if (run.unit == kUnmapped) return kUnmapped;
    return run.unit + (linear - run.linear);
}

}  // namespace codec
