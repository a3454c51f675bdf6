#pragma once
// The code units of an HTML book, read from the document's open stream in blocks through
// the shared read buffer and its block counters: bytes, or UTF-16LE units for a book
// whose byte-order mark set Encode to 2.

#include <cstdint>

#include "input/BookInput.h"

namespace formats {

class HtmlInput {
public:
    // Reads from the stream's current position; `doc` is borrowed for the input's life
    // and its block counters must be set for the file (blockCount, blocksRead 0,
    // blockBytesLeft 0).
    HtmlInput(input::BookInput& doc, bool utf16) : doc_(doc), unitBytes_(utf16 ? 2 : 1) {}

    // The next unit, or 0 at the end of the data; a 0 unit in the file ends the data too,
    // and so does an odd byte at the end of a UTF-16 file.
    std::uint32_t Next();

    // The unit the file holds before the one Next returned last; 0 at the start.
    std::uint32_t Previous() const { return previous_; }

private:
    bool Refill();

    input::BookInput& doc_;
    std::uint32_t unitBytes_;
    std::uint32_t previous_ = 0;
    std::uint32_t current_ = 0;
};

}  // namespace formats
