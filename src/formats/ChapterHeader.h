#pragma once
// The header of a packaged chapter, kept as its 12 bytes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/LittleEndian.h"

namespace formats {

// The 12 bytes before a chapter's compressed text.
struct ChapterHeader {
    static constexpr std::size_t kBytes = 12;

    // Bytes of the expanded UTF-16 text; the file may claim anything here.
    std::int32_t byteLength() const { return static_cast<std::int32_t>(ReadLe32(&bytes[0])); }
    // The Encode the book's text came from.
    std::uint32_t encoding() const { return ReadLe32(&bytes[4]); }

    void SetByteLength(std::int32_t value) {
        WriteLe32(&bytes[0], static_cast<std::uint32_t>(value));
    }
    void SetEncoding(std::uint32_t value) { WriteLe32(&bytes[4], value); }

    std::array<std::uint8_t, kBytes> bytes{};
};

}  // namespace formats
