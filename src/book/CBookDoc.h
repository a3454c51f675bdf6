#pragma once
// The one open book: its file stream, its decoded text and what the loaders keep
// between blocks and between chapters.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/ParallelDecode.h"
#include "formats/PackageState.h"
#include "formats/TextHeadings.h"
#include "input/BookInput.h"
#include "input/MappedFile.h"
#include "platform/FileSnapshot.h"

namespace codec {
class EncodingProbe;
}

namespace book {

using input::kMaxBookBytes;
using input::kMinTextCapacity;

class CBookDoc : public input::BookInput, public formats::PackageState {
public:
    // Opens `path` and loads it by its extension, decoding with `encode` (the Encode in
    // force) unless the book settles another. On success returns the Encode the book was
    // decoded with, and every format but the packaged one has closed the stream. On
    // failure the stream is closed and nothing is returned; a message is shown only where
    // the reader names one (out of memory, a wrong header). BookText is then either as
    // before (the file could not be opened or no loader takes its extension) or freed
    // (the loader had started).
    std::optional<std::uint32_t> LoadDocument(const std::string& path, std::uint32_t encode);

    // Switches the open packaged book to entry `index` (an entry that is not a chapter, or
    // one past the table, means chapter 0), or the open chapter book to its chapter
    // `index`; the caller paginates again after success. Returns the Encode of the chapter's text (`encode` when the chapter names none the
    // reader knows). Nothing, with the previous chapter's text kept, for any other book,
    // an entry that is not openable or a broken one; nothing after "Not Enough Memory!"
    // with BookText freed. Nothing either, with changedOnDisk set, when the file's size or
    // modification time is no longer what it was at the open: its chapter table may name
    // bytes that are gone or others now.
    std::optional<std::uint32_t> LoadChapter(std::uint32_t index, std::uint32_t encode);
    bool changedOnDisk = false;

    // The path operations over filePath; each leaves its result in resultText too.
    const std::string& GetExtension();
    const std::string& GetFileName();
    const std::string& GetTitle();

    // Loads the open file of `size` bytes as text: byte-order mark, choice of `encode`
    // (detected when detectEncoding is set), sizing of BookText and the block loop.
    // False after "Not Enough Memory!"; BookText is null then.
    bool LoadText(std::uint64_t size, bool html, std::uint32_t& encode);
    // The plain-text block loop: decodes blockCount blocks with `encode`.
    void DecodeBlocks(std::uint64_t size, std::uint32_t encode);
    // The chapter headings of a decoded text, as its contents.
    void FindTextContents();

    std::string title;
    // The chapter headings of the last plain-text book loaded, as a table of contents,
    // taken before pagination changes the text; empty for other formats.
    std::vector<formats::ContentsEntry> textContents;

private:
    bool ChangedSinceOpen() const;

    bool LoadByExtension(const std::string& path, std::uint32_t& encode);
    void TakeBookTitle();
    void ScanHtml(std::uint32_t encode);
    enum class Mark { kNone, kUtf16Le, kUtf8 };
    // The bytes of a large file, mapped or read into `bytes`, and their runs, counted.
    struct WholeFile {
        input::MappedFile mapped;
        std::unique_ptr<std::uint8_t[]> bytes;
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
        std::optional<codec::ParallelDecode> runs;
    };
    bool TakeWholeFile(std::uint64_t start, std::uint64_t size, WholeFile& whole);
    Mark TakeByteOrderMark(std::uint32_t& encode);
    bool SizeText(std::uint64_t size, Mark mark, std::uint64_t& capacity, std::uint32_t& encode,
                  WholeFile& whole);
    void DecodeWholeFile(const WholeFile& whole);
    void ScanBlocksForEncoding(std::uint32_t& encode);
    void SettleEncode(codec::EncodingProbe& probe, std::uint32_t& encode);
    bool CountWholeFile(std::uint64_t start, std::uint64_t size, bool decideEncoding,
                        std::uint64_t& count, std::uint32_t& encode, WholeFile& whole);

    platform::FileStamp openedStamp_;  // of a packaged book, as it was opened
};

}  // namespace book
