// Arbitrary bytes as a packaged book, as an LZSS stream and as an information block. Besides
// the sanitizers' verdict on reads and writes, it checks what must hold for any file: a load
// leaves a bounded, terminated text sized by what the file can hold (or is refused with one
// message and no text); every chapter request loads a chapter or changes nothing; the
// expansion of a stream does not depend on how its bytes are split and never grows past
// nine bytes for one; what the compressor writes expands to what it was given; no
// information value passes 999 units.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzBook.h"
#include "formats/BookInfo.h"
#include "formats/LzssCompressor.h"
#include "formats/LzssExpander.h"

namespace {

constexpr std::size_t kLimitFactor = 9;

std::vector<char16_t> Expand(const std::uint8_t* data, std::size_t size, std::size_t piece,
                             std::uint64_t limit, std::uint64_t& written) {
    std::vector<char16_t> units(limit / 2 + 1, 0);
    formats::LzssExpander expander(units.data(), limit);
    for (std::size_t at = 0; at < size; at += piece)
        if (!expander.Feed(data + at, std::min(piece, size - at))) break;
    written = expander.written();
    return units;
}

void CheckStream(const std::uint8_t* data, std::size_t size) {
    const std::uint64_t limit = kLimitFactor * size + 2;
    std::uint64_t whole = 0, pieces = 0;
    const std::vector<char16_t> once = Expand(data, size, size + 1, limit, whole);
    REQUIRE(whole < limit);  // the limit is never what stops a stream
    REQUIRE(Expand(data, size, 3, limit, pieces) == once);
    REQUIRE(pieces == whole);
}

void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> stream = formats::LzssCompressor().Compress({data, size});
    std::uint64_t written = 0;
    const std::vector<char16_t> units =
        Expand(stream.data(), stream.size(), stream.size() + 1, size, written);
    REQUIRE(written == size);
    for (std::size_t i = 0; i < size; ++i)
        REQUIRE(static_cast<std::uint8_t>(units[i / 2] >> (i % 2 * 8)) == data[i]);
}

void CheckValues(const formats::BookInfoValues& values) {
    for (const std::u16string& value : values) REQUIRE(value.size() <= formats::kLongestInfoValue);
}

void CheckInfoScan(const std::uint8_t* data, std::size_t size) {
    std::vector<char16_t> units(size / 2);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    formats::BookInfoScanner scanner;
    scanner.Feed(units.data(), units.size());
    CheckValues(scanner.values());
}

void CheckText(const book::CBookDoc& doc, std::size_t fileSize) {
    REQUIRE(doc.BookText != nullptr);
    REQUIRE(doc.textLength < doc.textCapacity);
    REQUIRE(doc.BookText[doc.textLength] == 0);
    REQUIRE(doc.textCapacity <=
            std::max<std::uint64_t>(input::kMinTextCapacity, kLimitFactor * fileSize / 2 + 1));
}

// Each load takes a text of at least 320000 units, so a table of thousands of entries is
// tried at its first ones only.
constexpr std::uint32_t kMostEntriesTried = 64;

// Every entry, one past the table and far past it: a chapter loads, or nothing changes.
void CheckChapters(book::CBookDoc& doc, std::size_t fileSize) {
    const std::uint32_t count = std::min(doc.chapterTable.count(), kMostEntriesTried);
    for (std::uint64_t index = 0; index <= count + 1u; ++index) {
        const auto asked = static_cast<std::uint32_t>(index == count ? doc.chapterTable.count()
                                                      : index == count + 1u ? 0xFFFFFFFFu
                                                                            : index);
        const char16_t* before = doc.BookText.get();
        const std::uint32_t chapterBefore = doc.currentChapter;
        if (doc.LoadChapter(asked, codec::kGb)) {
            const formats::ChapterEntry* entry = doc.chapterTable.Entry(doc.currentChapter);
            REQUIRE(entry != nullptr);
            REQUIRE(doc.currentChapter == asked || doc.currentChapter == 0);
            REQUIRE(entry->kind() == formats::kKindChapter || doc.currentChapter == 0);
        } else {
            REQUIRE(doc.BookText.get() == before);
            REQUIRE(doc.currentChapter == chapterBefore);
        }
        CheckText(doc, fileSize);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckStream(data, size);
    CheckRoundTrip(data, std::min<std::size_t>(size, 1 << 16));
    CheckInfoScan(data, size);
    book::CBookDoc doc;
    fuzz_book::SilentMessageBox messages;
    std::uint32_t encode = 1;
    if (!fuzz_book::LoadChecked("qrk", encode, data, size, doc, messages)) return 0;
    CheckText(doc, size);
    CheckChapters(doc, size);
    CheckValues(formats::LoadBookInfo(doc, doc));
    return 0;
}
