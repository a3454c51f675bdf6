/*
 * Feeds compressed blocks from the open book through its read block into an LZSS expander, which
 * writes straight into the caller's units until the input ends or the output is full.
 */
#include "formats/ChapterReader.h"

#include <algorithm>

#include "formats/LzssExpander.h"

namespace formats {

std::uint64_t ChapterReader::Decompress(char16_t* units, std::uint64_t byteLimit,
                                        std::uint64_t compressedBytes) {
    LzssExpander expander(units, byteLimit);
    for (std::uint64_t left = compressedBytes; left > 0;) {
        const std::size_t asked =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, input::kReadBlockSize));
        const std::size_t got = stream_.Read(stream_.readBlock.data(), asked);
        // A short read means the file ended; the bytes that did arrive are fed first.
        if (!expander.Feed(stream_.readBlock.data(), got) || got < asked) break;
        left -= got;
    }
    const std::uint64_t written = expander.written();
    // A stream that ends half way through a unit never wrote the unit's high half.
    if (written % 2 != 0) units[written / 2] = static_cast<char16_t>(units[written / 2] & 0x00FF);
    return written;
}

}  // namespace formats
