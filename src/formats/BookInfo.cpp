#include "formats/BookInfo.h"

#include <algorithm>

#include "book/ReadBlock.h"
#include "formats/ChapterBook.h"

namespace formats {
namespace {

constexpr std::uint32_t kInfoEntry = 1;

const ChapterEntry* InfoEntry(const book::CBookDoc& doc) {
    const ChapterEntry* entry = doc.chapterTable.Entry(kInfoEntry);
    if (!doc.isPackaged || !doc.isOpen || !entry || entry->kind() != kKindBookInfo ||
        !doc.chapterTable.HoldsData(*entry))
        return nullptr;
    return entry;
}

// `count` units from the stream's position, a read block at a time.
void ScanUnits(book::CFileStream& stream, std::uint64_t count, BookInfoScanner& scanner) {
    char16_t units[book::kReadBlockSize / 2];
    while (count > 0) {
        const std::size_t asked =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, std::size(units)));
        const std::size_t got = stream.Read(book::readBlock.data(), 2 * asked) / 2;
        for (std::size_t i = 0; i < got; ++i)
            units[i] = static_cast<char16_t>(ReadLe16(&book::readBlock[2 * i]));
        scanner.Feed(units, got);
        if (got < asked) return;
        count -= got;
    }
}

}  // namespace

void BookInfoScanner::Feed(const char16_t* units, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Step(units[i]);
}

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
                if (value_.size() < kLongestInfoValue) value_.push_back(unit);
                return;
            }
            if (field_ < kBookInfoFields) values_[field_] = value_;
            stage_ = Stage::kOutside;
            return;
    }
}

BookInfoValues LoadBookInfo(book::CBookDoc& doc) {
    if (doc.chapterBook && doc.isOpen) return doc.chapterBook->Info();
    BookInfoScanner scanner;
    const ChapterEntry* entry = InfoEntry(doc);
    if (entry && doc.Seek(entry->offset(), book::kFromBegin) == entry->offset())
        ScanUnits(doc, entry->size() / 2, scanner);
    return scanner.values();
}

}  // namespace formats
