// CBookDoc's text loading: byte-order mark, choice of Encode, sizing and the block loop.

#include <algorithm>
#include <new>

#include "book/CBookDoc.h"
#include "book/ReadBlock.h"
#include "codec/EncodingProbe.h"
#include "formats/HtmlScanner.h"
#include "platform/PhaseTimer.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "settings/ReaderSettings.h"

namespace book {
namespace {

// Below this size a multi-byte file gets the least capacity without being counted:
// (size + 1) × 2 is then below kMinTextCapacity.
constexpr std::uint64_t kCountedFileBytes = 159999;

std::uint32_t& Encode() { return settings::ReaderSettings::Instance().Encode; }

bool NotEnoughMemory() {
    platform::ShowMessage(resources::kStrNotEnoughMemory, platform::MessageIcon::None);
    return false;
}

}  // namespace

bool CBookDoc::LoadText(std::uint64_t size, bool html) {
    FreeText();
    if (size > kMaxBookBytes) return NotEnoughMemory();
    Mark mark = TakeByteOrderMark();
    std::uint64_t capacity = 0;
    WholeFile whole;
    if (!SizeText(size, mark, capacity, whole) || !AllocateText(capacity)) return NotEnoughMemory();
    blockCount = BlockCountFor(size);
    blocksRead = 0;
    blockBytesLeft = 0;
    decoderState = codec::DecoderState{};
    decoderState.mapLoneLf = true;
    if (html) {
        whole = {};
        formats::HtmlScanner(*this, Encode()).Run();
    } else if (whole.runs) {
        DecodeWholeFile(whole);
    } else {
        DecodeBlocks(size);
    }
    BookText[textLength] = 0;
    return true;
}

void CBookDoc::DecodeBlocks(std::uint64_t size) {
    platform::PhaseTimer timer("decode");
    codec::TextSink sink{BookText.get(), textLength, textCapacity};
    const std::uint32_t encode = Encode();
    std::uint64_t remaining = size;
    for (std::uint32_t block = 0; block < blockCount; ++block) {
        std::size_t asked = encode == codec::kUtf16
                                ? static_cast<std::size_t>(std::min<std::uint64_t>(remaining, kReadBlockSize))
                                : kReadBlockSize;
        std::size_t got = Read(readBlock.data(), asked);
        blockBytesLeft = static_cast<std::uint32_t>(got);
        if (encode == codec::kUtf16)
            codec::DecodeUtf16Le(readBlock.data(), got, decoderState, sink);
        else
            codec::DecodeBytes(encode, readBlock.data(), got, decoderState, sink);
        blockBytesLeft = 0;
        remaining -= std::min<std::uint64_t>(remaining, asked);
    }
    textLength = static_cast<std::uint32_t>(sink.length);
}

// The bytes the count read, decoded without reading the file again: one call decodes as
// the blocks would, since the decoder keeps its place between runs.
void CBookDoc::DecodeWholeFile(const WholeFile& whole) {
    platform::PhaseTimer timer("decode");
    codec::TextSink sink{BookText.get(), textLength, textCapacity};
    whole.runs->Decode(decoderState, sink);
    textLength = static_cast<std::uint32_t>(sink.length);
}

// Leaves the position after a recognised mark, else at 0.
CBookDoc::Mark CBookDoc::TakeByteOrderMark() {
    std::uint8_t head[3] = {};
    std::size_t got = Seek(0, kFromBegin) == 0 ? Read(head, sizeof head) : 0;
    if (got >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
        Encode() = codec::kUtf16;
        Seek(2, kFromBegin);
        return Mark::kUtf16Le;
    }
    if (got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        Encode() = codec::kUtf8;
        return Mark::kUtf8;
    }
    Seek(0, kFromBegin);
    return Mark::kNone;
}

// Settles Encode for a file without a mark and gives the capacity the Encode in force
// needs. Only a large multi-byte file is read whole, into `whole`, and that one reading
// serves the choice of encoding, the count and the decoding.
bool CBookDoc::SizeText(std::uint64_t size, Mark mark, std::uint64_t& capacity,
                        WholeFile& whole) {
    if (mark == Mark::kUtf16Le) {
        capacity = std::max<std::uint64_t>(size / 2 + 1, kMinTextCapacity);
        return true;
    }
    if (size < kCountedFileBytes) {
        if (mark == Mark::kNone) ScanBlocksForEncoding();
        capacity = kMinTextCapacity;
        return true;
    }
    std::uint64_t start = mark == Mark::kUtf8 ? 3 : 0;
    std::uint64_t count = 0;
    platform::PhaseTimer timer("count");
    if (!CountWholeFile(start, size, mark == Mark::kNone, count, whole)) return false;
    capacity = count + 1;
    return true;
}

void CBookDoc::ScanBlocksForEncoding() {
    codec::EncodingProbe probe(detectEncoding);
    for (std::size_t got; (got = Read(readBlock.data(), kReadBlockSize)) > 0;)
        probe.Feed(readBlock.data(), got);
    SettleEncode(probe);
    Seek(0, kFromBegin);
}

void CBookDoc::SettleEncode(codec::EncodingProbe& probe) {
    Encode() = probe.Settle(Encode());
    detection = probe.detection();
}

// Reads the file from `start` into `whole`, as the count needs the whole of it, and
// returns to `start`.
bool CBookDoc::CountWholeFile(std::uint64_t start, std::uint64_t size, bool decideEncoding,
                              std::uint64_t& count, WholeFile& whole) {
    std::size_t wanted = static_cast<std::size_t>(size - std::min(size, start));
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[wanted]);
    if (!bytes) return false;
    std::size_t got = Read(bytes.get(), wanted);
    if (decideEncoding) {
        codec::EncodingProbe probe(detectEncoding);
        probe.Feed(bytes.get(), got);
        SettleEncode(probe);
    }
    whole.runs.emplace(Encode(), bytes.get(), got);
    whole.bytes = std::move(bytes);
    count = whole.runs->Units();
    Seek(static_cast<std::int64_t>(start), kFromBegin);
    return true;
}

bool CBookDoc::AllocateText(std::uint64_t capacity) {
    if (capacity > kMaxBookBytes) return false;
    BookText.reset(new (std::nothrow) char16_t[capacity]);
    if (!BookText) return false;
    textCapacity = static_cast<std::uint32_t>(capacity);
    return true;
}

}  // namespace book
