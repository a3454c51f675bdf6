#pragma once
// The one open book: its file stream, its decoded text and what the loaders keep
// between blocks.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "book/CFileStream.h"
#include "codec/Decoders.h"
#include "codec/ParallelDecode.h"
#include "codec/EncodingDetector.h"
#include "formats/ChapterTable.h"

namespace codec {
class EncodingProbe;
}

namespace book {

// The least capacity of BookText, in units, for every loader.
inline constexpr std::uint32_t kMinTextCapacity = 320000;
// Larger files are refused as too big to hold: text offsets are 32-bit.
inline constexpr std::uint64_t kMaxBookBytes = 0xFFFFFFFFu;

class CBookDoc : public CFileStream {
public:
    // Opens `path` and loads it by its extension. On success every format but the
    // packaged one has closed the stream. On failure the stream is closed and false is
    // returned; a message is shown only where the Parts name one (out of memory, a
    // wrong header). BookText is then either as before (the file could not be opened or
    // no loader takes its extension) or freed (the loader had started).
    bool LoadDocument(const std::string& path);

    // Switches the open packaged book to entry `index` (an entry that is not a chapter, or
    // one past the table, means chapter 0); the caller paginates again after success.
    // False, with the previous chapter's text kept, for any other book, an entry that is
    // not openable or a broken one; false after "Not Enough Memory!" with BookText freed.
    bool LoadChapter(std::uint32_t index);

    // The path operations over filePath; each leaves its result in resultText too.
    const std::string& GetExtension();
    const std::string& GetFileName();
    const std::string& GetTitle();

    // Loads the open file of `size` bytes as text: byte-order mark, choice of Encode
    // (a change of the setting itself; detected when detectEncoding is set), sizing of
    // BookText and the block loop.
    // False after "Not Enough Memory!"; BookText is null then.
    bool LoadText(std::uint64_t size, bool html);
    // The plain-text block loop: decodes blockCount blocks with the Encode in force.
    void DecodeBlocks(std::uint64_t size);

    // Frees BookText; textLength and the capacity become 0.
    void FreeText();
    // Gives the freed BookText `capacity` units, the final 0 included, without throwing;
    // false when they cannot be had.
    bool AllocateText(std::uint64_t capacity);

    // The book's text, ending with a 0 unit at textLength; null when no book is loaded.
    std::unique_ptr<char16_t[]> BookText;
    std::uint32_t textLength = 0;
    std::uint32_t textCapacity = 0;  // units of BookText, the final 0 included
    std::string title;
    std::uint32_t blockBytesLeft = 0;
    std::uint32_t blockCount = 0;
    std::uint32_t blocksRead = 0;
    std::int32_t blockPos = 0;
    int isPackaged = 0;
    // The open packaged book's table; kept until the next packaged book replaces it.
    formats::ChapterTable chapterTable;
    std::uint32_t currentChapter = 0;
    codec::DecoderState decoderState;
    // Set by the open flow when neither a saved state nor the user's choice settles Encode
    // for the book: a text, HTML or Palm DOC load then detects the encoding of bytes that
    // are neither marked UTF-16 nor UTF-8. Every LoadDocument clears it, so a reload of the
    // same book keeps the Encode in force.
    bool detectEncoding = false;
    // What the detector found in the last load; empty when it did not run.
    codec::Detection detection;

private:
    bool LoadByExtension(const std::string& path);
    enum class Mark { kNone, kUtf16Le, kUtf8 };
    struct WholeFile {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::optional<codec::ParallelDecode> runs;  // over `bytes`, counted
    };
    Mark TakeByteOrderMark();
    bool SizeText(std::uint64_t size, Mark mark, std::uint64_t& capacity, WholeFile& whole);
    void DecodeWholeFile(const WholeFile& whole);
    void ScanBlocksForEncoding();
    void SettleEncode(codec::EncodingProbe& probe);
    bool CountWholeFile(std::uint64_t start, std::uint64_t size, bool decideEncoding,
                        std::uint64_t& count, WholeFile& whole);
};

}  // namespace book
