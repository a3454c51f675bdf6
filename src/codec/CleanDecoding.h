#pragma once
// Whether bytes read as a text in one encoding, judged by our own decoder: every byte is
// part of a character and every character is in the tables.

#include <cstddef>
#include <cstdint>

namespace codec {

struct CleanDecoding {
    bool clean = false;
    std::size_t wideChars = 0;  // characters outside ASCII
};

// Decodes `bytes` in `encoding` from a fresh state and with the Shift-JIS escape modes
// off (the process-wide modes are not touched). Not clean: a unit that stands for a broken
// or unmapped sequence (0xFFFF), a high byte that only stands for itself (U+0080..U+009F),
// a byte the decoder dropped, or a sequence left open at the end.
CleanDecoding CheckDecoding(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count);

}  // namespace codec
