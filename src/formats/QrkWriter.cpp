/*
 * Builds the book in memory. data_ starts as the header and grows by each entry's bytes, so its
 * size before an append is that entry's file offset, while entries_ collects the table in the same
 * order. The Add methods report no failure: they set tooLarge_, which stays set, and Finish
 * refuses the book.
 */
#include "formats/QrkWriter.h"

#include "formats/ChapterHeader.h"
#include "formats/ChapterTable.h"
#include "formats/LzssCompressor.h"

namespace formats {
namespace {

constexpr std::uint8_t kHeader[ChapterTable::kHeaderBytes] = {0, 0, 'Q', 'R', 'K'};

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view units) {
    std::vector<std::uint8_t> bytes(2 * units.size());
    for (std::size_t i = 0; i < units.size(); ++i) WriteLe16(&bytes[2 * i], units[i]);
    return bytes;
}

ChapterEntry EntryOf(EntryKind kind, bool openable) {
    ChapterEntry entry;
    entry.SetKind(kind);
    entry.SetOpenable(openable);
    return entry;
}

}  // namespace

QrkWriter::QrkWriter() : data_(std::begin(kHeader), std::end(kHeader)) {}

std::uint32_t QrkWriter::AddChapter(std::u16string_view text, std::uint32_t encoding) {
    const std::vector<std::uint8_t> bytes = Utf16LeBytes(text);
    // The chapter header holds the length as a signed 32-bit number, so 1,073,741,824 units, or 2
    // GiB, are already one byte too many.
    tooLarge_ |= bytes.size() > INT32_MAX;
    ChapterHeader header;
    header.SetByteLength(static_cast<std::int32_t>(bytes.size()));
    header.SetEncoding(encoding);
    // The entry is the chapter header followed by the compressed stream, and its size in the table
    // covers both; the header's own length is that of the text before compression.
    std::vector<std::uint8_t> data(header.bytes.begin(), header.bytes.end());
    const std::vector<std::uint8_t> stream = LzssCompressor().Compress(bytes);
    data.insert(data.end(), stream.begin(), stream.end());
    return AddEntry(EntryOf(kKindChapter, true), data);
}

std::uint32_t QrkWriter::AddBookInfo(const BookInfoValues& values) {
    return AddEntry(EntryOf(kKindBookInfo, false), Utf16LeBytes(BookInfoUnits(values)));
}

std::uint32_t QrkWriter::AddPicture(std::span<const std::uint8_t> image, std::int16_t width,
                                    std::int16_t height) {
    ChapterEntry entry = EntryOf(kKindPicture, false);
    entry.SetWidth(width);
    entry.SetHeight(height);
    return AddEntry(entry, image);
}

std::uint32_t QrkWriter::AddEntry(ChapterEntry entry, std::span<const std::uint8_t> data) {
    tooLarge_ |= data_.size() + data.size() > UINT32_MAX;
    // Must be read before the insert below, which moves the end of data_.
    entry.SetOffset(static_cast<std::uint32_t>(data_.size()));
    entry.SetSize(static_cast<std::uint32_t>(data.size()));
    data_.insert(data_.end(), data.begin(), data.end());
    entries_.push_back(entry);
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

bool QrkWriter::Finish(std::vector<std::uint8_t>& book) const {
    const std::uint64_t size =
        data_.size() + entries_.size() * ChapterEntry::kBytes + ChapterTable::kTrailerBytes;
    // On failure `book` keeps what it held.
    if (tooLarge_ || size > UINT32_MAX) return false;
    book = data_;
    for (const ChapterEntry& entry : entries_)
        book.insert(book.end(), entry.bytes.begin(), entry.bytes.end());
    // The entry count takes the first four bytes and the rest stay zero.
    std::uint8_t trailer[ChapterTable::kTrailerBytes] = {};
    WriteLe32(trailer, static_cast<std::uint32_t>(entries_.size()));
    book.insert(book.end(), std::begin(trailer), std::end(trailer));
    return true;
}

std::u16string BookInfoUnits(const BookInfoValues& values) {
    std::u16string units;
    for (std::size_t field = 0; field < values.size(); ++field) {
        if (values[field].empty()) continue;
        units += kInfoMark;
        // The field's index is written as one unit, not as digits: field 3 holding "Abc" becomes
        // mark, 3, "Abc", mark.
        units += static_cast<char16_t>(field);
        units += values[field];
        units += kInfoMark;
    }
    return units;
}

}  // namespace formats
