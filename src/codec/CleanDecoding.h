#pragma once
// How cleanly bytes read as a text in one encoding, judged by our own decoder: every byte
// should be part of a character and every character in the tables.

#include <cstddef>
#include <cstdint>

namespace codec {

struct CleanDecoding {
    std::size_t wideChars = 0;  // characters outside ASCII, unmapped ones included
    // Units that stand for a broken or unmapped sequence (0xFFFF) or for a high byte that
    // only stands for itself (U+0080..U+009F), bytes the decoder dropped, and a sequence
    // left open at the end. For an encoding without a decoder here, every byte.
    std::size_t faults = 0;
    // For GB: characters outside GB 2312. Simplified Chinese text seldom needs one, while
    // Big5 bytes read as GBK give them at every other character.
    std::size_t rare = 0;
};

// Decodes `bytes` in `encoding` (kBig5, kGb, kShiftJis or kEucJp) from a fresh state and
// with the Shift-JIS escape modes off; the process-wide modes are not touched.
CleanDecoding CheckDecoding(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count);

}  // namespace codec
