#pragma once
// The PalmDOC decompression of one record, fed in pieces of any size. A record of any
// length expands through one fixed buffer: what has been expanded is handed on in runs,
// and only the last 2047 bytes, as far as a back-reference reaches, are kept.

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/ByteRunSink.h"

namespace formats {

class PalmDocExpander {
public:
    // `out` is borrowed and must outlive the expander.
    explicit PalmDocExpander(ByteRunSink& out) : out_(out) {}

    // Expands `count` more bytes of the current record.
    void Feed(const std::uint8_t* bytes, std::size_t count);

    // Hands on the rest of the record's text and makes ready for the next record; returns
    // the number of bytes the record expanded to. A literal run or a back-reference cut
    // short by the end of the record keeps what the record held of it.
    std::uint64_t FinishRecord();

private:
    static constexpr std::size_t kBufferBytes = 6000;
    static constexpr std::size_t kFarthestBack = 2047;

    void Step(std::uint8_t byte);
    void Put(std::uint8_t byte);
    void CopyBack(std::uint32_t distance, std::uint32_t length);
    void HandOn(std::size_t count);

    ByteRunSink& out_;
    std::array<std::uint8_t, kBufferBytes> buffer_{};
    std::size_t held_ = 0;            // bytes of buffer_ in use
    std::uint64_t expanded_ = 0;      // bytes this record has expanded to so far
    std::uint32_t literalsLeft_ = 0;  // bytes still to copy unchanged
    int pairLead_ = -1;               // first byte of a back-reference awaiting its second
};

}  // namespace formats
