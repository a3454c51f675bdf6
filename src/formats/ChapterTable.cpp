/*
 * Loads a packaged book's table in three steps: the header's signature, the trailer at the very
 * end, then the entries, whose place follows from the trailer's count. Read runs them in that
 * order, since ReadEntries starts at the tableStart_ that ReadTrailer works out, and HoldsData
 * later takes the same value as the end of the data. A step that fails clears everything, so the
 * table is either whole or empty.
 */
#include "formats/ChapterTable.h"

#include <algorithm>
#include <new>


namespace formats {
namespace {

constexpr std::uint8_t kSignature[] = {'Q', 'R', 'K'};
constexpr std::size_t kSignatureAt = 2;

}  // namespace

TableRead ChapterTable::Read(input::BookInput& file, std::uint64_t fileLength) {
    Clear();
    std::uint32_t count = 0;
    if (!ReadHeader(file, fileLength) || !ReadTrailer(file, fileLength, count)) {
        Clear();
        return TableRead::kNotPackaged;
    }
    // A count of zero still gives a non-null array, so a book without entries is read rather than
    // reported as out of memory.
    entries_.reset(new (std::nothrow) ChapterEntry[count]);
    if (!entries_) {
        Clear();
        return TableRead::kNoMemory;
    }
    if (!ReadEntries(file, count)) {
        Clear();
        return TableRead::kNotPackaged;
    }
    // Set last, so that Entry gives null until every entry is in place.
    count_ = count;
    return TableRead::kRead;
}

void ChapterTable::Clear() {
    header_.fill(0);
    entries_.reset();
    count_ = 0;
    trailerWord_ = 0;
    tableStart_ = 0;
}

const ChapterEntry* ChapterTable::Entry(std::uint32_t index) const {
    return index < count_ ? &entries_[index] : nullptr;
}

bool ChapterTable::HoldsData(const ChapterEntry& entry) const {
    // Widened before the addition, so that the sum is not cut to 32 bits.
    return std::uint64_t{entry.offset()} + entry.size() <= tableStart_;
}

bool ChapterTable::ReadHeader(input::BookInput& file, std::uint64_t fileLength) {
    // With at least 20 bytes, neither subtraction in ReadTrailer can go below zero.
    if (fileLength < kHeaderBytes + kTrailerBytes) return false;
    if (file.Seek(0, input::kFromBegin) != 0 ||
        file.Read(header_.data(), kHeaderBytes) != kHeaderBytes)
        return false;
    return std::equal(std::begin(kSignature), std::end(kSignature), header_.begin() + kSignatureAt);
}

// The count is taken only when its table fits between the header and the trailer, so that
// nothing is allocated beyond what the file holds.
bool ChapterTable::ReadTrailer(input::BookInput& file, std::uint64_t fileLength,
                               std::uint32_t& count) {
    std::uint8_t trailer[kTrailerBytes];
    const std::uint64_t trailerAt = fileLength - kTrailerBytes;
    if (file.Seek(static_cast<std::int64_t>(trailerAt), input::kFromBegin) != trailerAt ||
        file.Read(trailer, kTrailerBytes) != kTrailerBytes)
        return false;
    count = ReadLe32(trailer);
    const std::uint64_t tableBytes = std::uint64_t{count} * ChapterEntry::kBytes;
    // In a file of 1000 bytes the trailer starts at 992, which leaves at most 980 bytes for the
    // table.
    if (tableBytes > trailerAt - kHeaderBytes) return false;
    trailerWord_ = ReadLe32(trailer + 4);
    tableStart_ = trailerAt - tableBytes;
    return true;
}

// Through the shared read block, a block's worth of entries at a time.
bool ChapterTable::ReadEntries(input::BookInput& file, std::uint32_t count) {
    if (file.Seek(static_cast<std::int64_t>(tableStart_), input::kFromBegin) != tableStart_)
        return false;
    constexpr std::uint32_t kPerBlock = input::kReadBlockSize / ChapterEntry::kBytes;
    for (std::uint32_t first = 0; first < count; first += kPerBlock) {
        const std::uint32_t taken = std::min(kPerBlock, count - first);
        const std::size_t bytes = std::size_t{taken} * ChapterEntry::kBytes;
        if (file.Read(file.readBlock.data(), bytes) != bytes) return false;
        for (std::uint32_t i = 0; i < taken; ++i)
            std::copy_n(file.readBlock.data() + std::size_t{i} * ChapterEntry::kBytes,
                        ChapterEntry::kBytes, entries_[first + i].bytes.begin());
    }
    return true;
}

}  // namespace formats
