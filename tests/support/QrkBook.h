#pragma once
// Packaged books for fixtures, written by the project's own packer, and the raw pieces a
// test needs to write a book the packer never would.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/ChapterEntry.h"
#include "formats/ChapterHeader.h"
#include "formats/LzssCompressor.h"
#include "formats/QrkWriter.h"

namespace testing_support {

using QrkBytes = std::vector<std::uint8_t>;

inline QrkBytes Utf16LeBytes(std::u16string_view units) {
    QrkBytes bytes;
    for (char16_t unit : units)
        bytes.insert(bytes.end(), {std::uint8_t(unit), std::uint8_t(unit >> 8)});
    return bytes;
}

inline QrkBytes FinishBook(const formats::QrkWriter& writer) {
    QrkBytes book;
    writer.Finish(book);
    return book;
}

// A chapter entry's data: a header claiming `byteLength` bytes of text in `encoding`, then
// `stream` as it is.
inline QrkBytes RawChapter(std::int32_t byteLength, std::uint32_t encoding,
                           const QrkBytes& stream) {
    formats::ChapterHeader header;
    header.SetByteLength(byteLength);
    header.SetEncoding(encoding);
    QrkBytes data(header.bytes.begin(), header.bytes.end());
    data.insert(data.end(), stream.begin(), stream.end());
    return data;
}

inline QrkBytes Compressed(std::u16string_view text) {
    return formats::LzssCompressor().Compress(Utf16LeBytes(text));
}

inline formats::ChapterEntry EntryOfKind(formats::EntryKind kind, bool openable) {
    formats::ChapterEntry entry;
    entry.SetKind(kind);
    entry.SetOpenable(openable);
    return entry;
}

// A packaged book of these Unicode chapters, as the bytes of its file: the one kind of book
// whose text carries the layout's codes as they are.
inline std::string PackagedBook(std::initializer_list<std::u16string_view> chapters) {
    formats::QrkWriter writer;
    for (const std::u16string_view chapter : chapters) writer.AddChapter(chapter, 2);
    const QrkBytes book = FinishBook(writer);
    return std::string(book.begin(), book.end());
}

// The table entry `index` of a finished book, where the reader finds it.
inline std::size_t EntryAt(const QrkBytes& book, std::uint32_t index) {
    const std::uint32_t count = formats::ReadLe32(&book[book.size() - 8]);
    return book.size() - 8 - formats::ChapterEntry::kBytes * (count - index);
}

}  // namespace testing_support
