// CBookDoc's text loading: byte-order mark, choice of the encoding, sizing and the block loop.

#include <algorithm>
#include <new>

#include "book/CBookDoc.h"
#include "codec/EncodingProbe.h"
#include "formats/HtmlScanner.h"
#include "platform/PhaseTimer.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace book {
namespace {

// Below this size a multi-byte file gets the least capacity without being counted:
// (size + 1) × 2 is then below kMinTextCapacity.
constexpr std::uint64_t kCountedFileBytes = 159999;

bool NotEnoughMemory() {
    resources::ShowMessage(resources::kStrNotEnoughMemory, platform::MessageIcon::None);
    return false;
}

}  // namespace

bool CBookDoc::LoadText(std::uint64_t size, bool html, std::uint32_t& encode) {
    FreeText();
    if (size > kMaxBookBytes) return NotEnoughMemory();
    Mark mark = TakeByteOrderMark(encode);
    if (!html && StartPreview(size, mark, encode)) return true;
    std::uint64_t capacity = 0;
    WholeText whole;
    if (!SizeText(size, mark, capacity, encode, whole) || !AllocateText(capacity))
        return NotEnoughMemory();
    blockCount = input::BlockCountFor(size);
    blocksRead = 0;
    blockBytesLeft = 0;
    decoderState = codec::DecoderState{};
    decoderState.mapLoneLf = true;
    if (html) {
        whole = {};
        ScanHtml(encode);
    } else if (whole.runs) {
        DecodeWholeFile(whole);
        // Cut short by another program while it was read: read the book as it is now.
        if (whole.file.mapped.Truncated()) return LoadAgain(html, encode);
        FindTextContents();
    } else {
        DecodeBlocks(size, encode);
    }
    BookText[textLength] = 0;
    return true;
}

bool CBookDoc::LoadAgain(bool html, std::uint32_t& encode) {
    Seek(0, input::kFromBegin);
    const std::uint64_t size = GetLength();
    return size != input::kBadPosition && LoadText(size, html, encode);
}

// The title element names the book, when it has one, instead of its file.
void CBookDoc::ScanHtml(std::uint32_t encode) {
    formats::HtmlScanner scanner(*this, encode);
    scanner.Run();
    if (!scanner.title().empty()) title = scanner.title();
}

// The headings are looked for block by block, while each block's text is in the cache.
void CBookDoc::DecodeBlocks(std::uint64_t size, std::uint32_t encode) {
    platform::PhaseTimer timer("decode");
    codec::TextSink sink{BookText.get(), textLength, textCapacity};
    formats::TextHeadingFinder headings;
    std::uint64_t remaining = size;
    for (std::uint32_t block = 0; block < blockCount; ++block) {
        std::size_t asked = encode == codec::kUtf16
                                ? static_cast<std::size_t>(std::min<std::uint64_t>(remaining, input::kReadBlockSize))
                                : input::kReadBlockSize;
        std::size_t got = Read(readBlock.data(), asked);
        blockBytesLeft = static_cast<std::uint32_t>(got);
        if (encode == codec::kUtf16)
            codec::DecodeUtf16Le(readBlock.data(), got, decoderState, sink);
        else
            codec::DecodeBytes(encode, readBlock.data(), got, decoderState, sink);
        headings.Feed(BookText.get(), sink.length);
        blockBytesLeft = 0;
        remaining -= std::min<std::uint64_t>(remaining, asked);
    }
    textLength = static_cast<std::uint32_t>(sink.length);
    textContents = formats::TextContents(headings.Finish(BookText.get(), textLength),
                                         std::u16string_view(BookText.get(), textLength));
}

// The bytes the count read, decoded without reading the file again.
void CBookDoc::DecodeWholeFile(WholeText& whole) {
    platform::PhaseTimer timer("decode");
    codec::TextSink sink{BookText.get(), textLength, textCapacity};
    whole.runs->Decode(decoderState, sink);
    textLength = static_cast<std::uint32_t>(sink.length);
}

// Over the whole text at once, for the loads that do not decode block by block.
void CBookDoc::FindTextContents() {
    platform::PhaseTimer timer("headings");
    const std::u16string_view text(BookText.get(), textLength);
    textContents = formats::TextContents(formats::FindTextHeadings(text), text);
}

// Leaves the position after a recognised mark, else at 0.
CBookDoc::Mark CBookDoc::TakeByteOrderMark(std::uint32_t& encode) {
    std::uint8_t head[3] = {};
    std::size_t got = Seek(0, input::kFromBegin) == 0 ? Read(head, sizeof head) : 0;
    if (got >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
        encode = codec::kUtf16;
        Seek(2, input::kFromBegin);
        return Mark::kUtf16Le;
    }
    if (got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        encode = codec::kUtf8;
        return Mark::kUtf8;
    }
    Seek(0, input::kFromBegin);
    return Mark::kNone;
}

// Settles `encode` for a file without a mark and gives the capacity the Encode in force
// needs. Only a large multi-byte file is read whole, into `whole`, and that one reading
// serves the choice of encoding, the count and the decoding.
bool CBookDoc::SizeText(std::uint64_t size, Mark mark, std::uint64_t& capacity,
                        std::uint32_t& encode, WholeText& whole) {
    if (mark == Mark::kUtf16Le) {
        capacity = std::max<std::uint64_t>(size / 2 + 1, kMinTextCapacity);
        return true;
    }
    if (size < kCountedFileBytes) {
        if (mark == Mark::kNone) ScanBlocksForEncoding(encode);
        capacity = kMinTextCapacity;
        return true;
    }
    std::uint64_t start = mark == Mark::kUtf8 ? 3 : 0;
    std::uint64_t count = 0;
    platform::PhaseTimer timer("count");
    if (!CountWholeFile(start, size, mark == Mark::kNone, count, encode, whole)) return false;
    capacity = count + 1;
    return true;
}

void CBookDoc::ScanBlocksForEncoding(std::uint32_t& encode) {
    codec::EncodingProbe probe(detectEncoding);
    for (std::size_t got; (got = Read(readBlock.data(), input::kReadBlockSize)) > 0;)
        probe.Feed(readBlock.data(), got);
    SettleEncode(probe, encode);
    Seek(0, input::kFromBegin);
}

void CBookDoc::SettleEncode(codec::EncodingProbe& probe, std::uint32_t& encode) {
    encode = probe.Settle(encode);
    detection = probe.detection();
}

// Maps the file from `start`, or reads it into a buffer where it cannot be mapped: the
// count needs the whole of it.
bool CBookDoc::TakeWholeFile(std::uint64_t start, std::uint64_t size, WholeFile& whole) {
    const std::size_t wanted = static_cast<std::size_t>(size - std::min(size, start));
    if (whole.mapped.Map(handle, start, wanted)) {
        whole.data = whole.mapped.data();
        whole.size = whole.mapped.size();
        return true;
    }
    whole.bytes.reset(new (std::nothrow) std::uint8_t[wanted]);
    if (!whole.bytes) return false;
    whole.data = whole.bytes.get();
    whole.size = Read(whole.bytes.get(), wanted);
    return true;
}

// Takes the file from `start` into `whole`, as the count needs the whole of it, and
// returns to `start`.
bool CBookDoc::CountWholeFile(std::uint64_t start, std::uint64_t size, bool decideEncoding,
                              std::uint64_t& count, std::uint32_t& encode, WholeText& whole) {
    if (!TakeWholeFile(start, size, whole.file)) return false;
    const std::uint8_t* bytes = whole.file.data;
    const std::size_t got = whole.file.size;
    if (decideEncoding) {
        codec::EncodingProbe probe(detectEncoding);
        probe.Feed(bytes, got);
        SettleEncode(probe, encode);
    }
    whole.runs.emplace(encode, bytes, got);
    whole.runs->Count();
    count = whole.runs->Units();
    Seek(static_cast<std::int64_t>(start), input::kFromBegin);
    return true;
}

}  // namespace book
