#pragma once
// Expands an LZSS stream (see LzssParameters.h), fed in pieces of any size, into little-endian
// UTF-16 units: each two bytes of output are one unit. The output never passes the limit it
// was given, whatever the stream holds; a match that reaches window positions nothing was
// written to yet gives what the window starts with.

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/LzssParameters.h"

namespace formats {

class LzssExpander {
public:
    // Writes into `units` (borrowed), at most `byteLimit` bytes of output.
    LzssExpander(char16_t* units, std::uint64_t byteLimit);

    // Expands `count` more bytes of the stream; false once the output is full, when the rest
    // of the stream can be left unread.
    bool Feed(const std::uint8_t* bytes, std::size_t count);

    // Bytes of output so far. An odd last byte is the low half of its unit; the high half
    // is written by the next byte, so until then it is whatever the buffer held.
    std::uint64_t written() const { return written_; }

private:
    enum class Stage : std::uint8_t { kItem, kFlags, kLiteral, kMatchLow, kMatchHigh };

    const std::uint8_t* ExpandGroups(const std::uint8_t* in, const std::uint8_t* end);
    void Step(std::uint8_t byte);
    void Literal(std::uint8_t byte);
    void Match(std::uint8_t low, std::uint8_t high);
    void Put(std::uint8_t byte);
    bool Full() const { return written_ >= byteLimit_; }

    char16_t* units_;
    std::uint64_t byteLimit_;
    std::uint64_t written_ = 0;
    std::array<std::uint8_t, lzss::kWindow> window_{};
    std::size_t position_ = lzss::kFirstPosition;
    std::uint32_t flags_ = 0;  // the flag bits left, over a marker bit that counts them
    Stage stage_ = Stage::kItem;
    std::uint8_t low_ = 0;  // first byte of a match awaiting its second
};

}  // namespace formats
