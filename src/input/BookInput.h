#pragma once
// What a loader reads from and writes into: the open file with its read block, the text
// decoded so far, and the decoder's place between blocks.

#include <cstdint>
#include <memory>

#include "codec/Decoders.h"
#include "codec/EncodingDetector.h"
#include "input/CFileStream.h"
#include "input/ReadBlock.h"

namespace input {

// The least capacity of BookText, in units, for every loader.
inline constexpr std::uint32_t kMinTextCapacity = 320000;
// Larger files are refused as too big to hold: text offsets are 32-bit.
inline constexpr std::uint64_t kMaxBookBytes = 0xFFFFFFFFu;

class BookInput : public CFileStream {
public:
    // Frees BookText; textLength and the capacity become 0.
    void FreeText();
    // Gives the freed BookText `capacity` units, the final 0 included, without throwing;
    // false when they cannot be had.
    bool AllocateText(std::uint64_t capacity);

    // The book's text, ending with a 0 unit at textLength; null when no book is loaded.
    std::unique_ptr<char16_t[]> BookText;
    std::uint32_t textLength = 0;
    std::uint32_t textCapacity = 0;  // units of BookText, the final 0 included
    ReadBlock readBlock{};
    std::uint32_t blockBytesLeft = 0;
    std::uint32_t blockCount = 0;
    std::uint32_t blocksRead = 0;
    std::int32_t blockPos = 0;
    codec::DecoderState decoderState;
    // Set by the open flow when neither a saved state nor the user's choice settles Encode
    // for the book: a text, HTML or Palm DOC load then detects the encoding of bytes that
    // are neither marked UTF-16 nor UTF-8. Every load of a document clears it, so a reload
    // of the same book keeps the Encode in force.
    bool detectEncoding = false;
    // What the detector found in the last load; empty when it did not run.
    codec::Detection detection;
};

}  // namespace input
