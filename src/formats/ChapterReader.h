#pragma once
// Reads a chapter's compressed text from the open book, block by block through its
// read block, and expands it into the chapter's text.

#include <cstdint>

#include "input/BookInput.h"

namespace formats {

class ChapterReader {
public:
    // `stream` is borrowed for the reader's life.
    explicit ChapterReader(input::BookInput& stream) : stream_(stream) {}

    // Expands the `compressedBytes` that follow the stream's position into `units`, at most
    // `byteLimit` bytes of output, and returns the bytes written. Reading stops early once
    // the output is full or the file ends. After an odd number of bytes the last unit is
    // that byte with a zero high half.
    std::uint64_t Decompress(char16_t* units, std::uint64_t byteLimit,
                             std::uint64_t compressedBytes);

private:
    input::BookInput& stream_;
};

}  // namespace formats
