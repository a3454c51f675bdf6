/*
 * Collects a book's info fields, each a text under a small number. A chapter book supplies its
 * own; otherwise a package's info entry is read block by block into a scanner, whose stage and
 * partial value carry over from one block to the next. Without a usable entry the values stay as
 * the scanner began.
 */
#include "formats/BookInfo.h"

#include "platform/Utf.h"

#include "formats/ChapterBook.h"

#include <algorithm>


namespace formats {
namespace {

constexpr std::uint32_t kInfoEntry = 1;

const ChapterEntry* InfoEntry(const input::BookInput& file, const PackageState& package) {
    const ChapterEntry* entry = package.chapterTable.Entry(kInfoEntry);
    if (!package.isPackaged || !file.isOpen || !entry || entry->kind() != kKindBookInfo ||
        !package.chapterTable.HoldsData(*entry))
        return nullptr;
    return entry;
}

// `count` units from the stream's position, a read block at a time.
void ScanUnits(input::BookInput& stream, std::uint64_t count, BookInfoScanner& scanner) {
    char16_t units[input::kReadBlockSize / 2];
    while (count > 0) {
        const std::size_t asked =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, std::size(units)));
        const std::size_t got = stream.Read(stream.readBlock.data(), 2 * asked) / 2;
        for (std::size_t i = 0; i < got; ++i)
            units[i] = static_cast<char16_t>(ReadLe16(&stream.readBlock[2 * i]));
        scanner.Feed(units, got);
        // A short read means the data ended early; fields closed by then are kept.
        if (got < asked) return;
        count -= got;
    }
}

}  // namespace

void BookInfoScanner::Feed(const char16_t* units, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Step(units[i]);
}

// A field is a mark, a number unit, the text and a closing mark: mark, 2, 'A', 'b', mark stores
// "Ab" in field 2, if there is such a field. A repeated field replaces the earlier one, and a
// value with no closing mark is never stored.
void BookInfoScanner::Step(char16_t unit) {
    switch (stage_) {
        case Stage::kOutside:
            if (unit == kInfoMark) stage_ = Stage::kNumber;
            return;
        case Stage::kNumber:
            field_ = unit;
            value_.clear();
            stage_ = Stage::kValue;
            return;
        case Stage::kValue:
            if (unit != kInfoMark) {
                // Units past the limit are dropped, but scanning goes on to the closing mark, so
                // the next field is still found.
                if (value_.size() < kLongestInfoValue) value_.push_back(unit);
                return;
            }
            if (field_ < kBookInfoFields) values_[field_] = value_;
            stage_ = Stage::kOutside;
            return;
    }
}

BookInfoValues LoadBookInfo(input::BookInput& file, const PackageState& package) {
    if (package.chapterBook && file.isOpen) return package.chapterBook->Info();
    BookInfoScanner scanner;
    const ChapterEntry* entry = InfoEntry(file, package);
    if (entry && file.Seek(entry->offset(), input::kFromBegin) == entry->offset())
        ScanUnits(file, entry->size() / 2, scanner);
    return scanner.values();
}

void PutInfoValue(BookInfoValues& values, BookInfoField field, std::string_view utf8) {
    values[field] = platform::Utf8ToUtf16(utf8);
    // The limit counts UTF-16 units, so it can be applied only after the conversion.
    if (values[field].size() > kLongestInfoValue) values[field].resize(kLongestInfoValue);
}

}  // namespace formats
