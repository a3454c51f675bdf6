#pragma once
// The one open book: its file stream, its decoded text and what the loaders keep
// between blocks and between chapters.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "book/BackgroundLoad.h"
#include "book/KeptRuns.h"
#include "codec/ParallelDecode.h"
#include "formats/PackageState.h"
#include "formats/TextHeadings.h"
#include "input/BookInput.h"
#include "input/MappedFile.h"
#include "input/ZeroedUnits.h"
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
    // The format the book was read as, by its kind's name; a Palm database that holds a
    // MOBI book is "MOBI" whatever its extension.
    std::string_view formatName;
    // The chapter headings of the last plain-text book loaded, as a table of contents;
    // empty for other formats.
    std::vector<formats::ContentsEntry> textContents;

    // A plain text of this many bytes or more, when loadNotifier is set, is shown before it
    // is decoded: LoadText decodes the part around previewPlace (a unit offset of the whole
    // text) and leaves the rest to a thread, which calls loadNotifier when TakeLoadedText
    // can put the whole text in place. BookText stays null until then.
    static constexpr std::uint64_t kLoadAheadBytes = 4u << 20;
    std::function<void()> loadNotifier;
    std::uint32_t previewPlace = 0;
    // Set before LoadDocument: the runs an earlier open of the book kept, which spare the
    // count that finds previewPlace when they fit the file and its Encode.
    KeptRuns keptRuns;
    // The runs of the last text shown before it was decoded, once it is taken; empty for
    // every other book.
    KeptRuns textRuns;
    // The text is still being decoded (or is decoded and not yet taken).
    bool Loading() const { return loading_.Pending(); }
    bool LoadReady() const { return loading_.Ready(); }
    // While Loading: the text, each unit of the part decoded at its place in the whole
    // and 0 elsewhere; as long as the whole once its runs were counted to find the place
    // (a book reopened at a saved place), else as far as the part reaches.
    std::span<const char16_t> PreviewText() const { return preview_.units().first(previewLength_); }
    // While Loading: PreviewText is as long as the whole text.
    bool PreviewIsWholeLength() const { return previewWhole_; }
    // While Loading: pages laid out from `offset` read only units of the decoded part.
    bool PreviewHolds(std::uint32_t offset) const {
        return offset >= previewFrom_ && offset <= previewTo_;
    }
    enum class LoadTaken { kNotReady, kTaken, kOutOfMemory, kChangedOnDisk };
    // The whole text in place of the part, its headings as textContents, and `encode` the
    // Encode it was decoded with (it differs from the part's when the rest of the file
    // turned out not to be UTF-8, or to be). After "Not Enough Memory!" no text is held.
    // The part's memory goes: nothing may still point into PreviewText. A file cut short
    // while it was read sets changedOnDisk and leaves the part as it was.
    LoadTaken TakeLoadedText(std::uint32_t& encode);
    // Stops the decoding in progress and drops the part; nothing may point into it.
    void CancelLoading();

private:
    bool ChangedSinceOpen() const;

    bool LoadAgain(bool html, std::uint32_t& encode);
    bool LoadByExtension(const std::string& path, std::uint32_t& encode);
    void TakeBookTitle();
    void ScanHtml(std::uint32_t encode);
    enum class Mark { kNone, kUtf16Le, kUtf8 };
    // The bytes of a large file and their runs, counted.
    struct WholeText {
        WholeFile file;
        std::optional<codec::ParallelDecode> runs;
    };
    bool TakeWholeFile(std::uint64_t start, std::uint64_t size, WholeFile& whole);
    bool StartPreview(std::uint64_t size, Mark mark, std::uint32_t& encode);
    PartialVerdict SettleOnPart(const WholeFile& file, bool decide, std::uint32_t encode);
    bool DecodePreview(codec::ParallelDecode& runs);
    bool TakeKeptRuns(codec::ParallelDecode& runs, std::uint32_t encode);
    Mark TakeByteOrderMark(std::uint32_t& encode);
    bool SizeText(std::uint64_t size, Mark mark, std::uint64_t& capacity, std::uint32_t& encode,
                  WholeText& whole);
    void DecodeWholeFile(WholeText& whole);
    void ScanBlocksForEncoding(std::uint32_t& encode);
    void SettleEncode(codec::EncodingProbe& probe, std::uint32_t& encode);
    bool CountWholeFile(std::uint64_t start, std::uint64_t size, bool decideEncoding,
                        std::uint64_t& count, std::uint32_t& encode, WholeText& whole);

    platform::FileStamp openedStamp_;  // of a packaged book, as it was opened
    BackgroundLoad loading_;
    platform::FileStamp loadingStamp_;  // of the file being decoded
    input::ZeroedUnits preview_;
    std::uint32_t previewLength_ = 0;
    bool previewWhole_ = false;
    std::uint32_t previewFrom_ = 0;  // the page starts PreviewHolds
    std::uint32_t previewTo_ = 0;
};

}  // namespace book
