#include "formats/PalmDatabase.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "formats/BigEndian.h"

namespace formats {
namespace {

// The length test keeps memcmp from reading past a shorter code.
bool CodeIs(const std::uint8_t* at, std::string_view code) {
    return code.size() == 4 && std::memcmp(at, code.data(), 4) == 0;
}

}  // namespace

bool PalmDatabase::Read(input::CFileStream& file, std::uint64_t fileLength) {
    fileLength_ = fileLength;
    recordCount_ = 0;
    claimedCount_ = 0;
    recordList_.clear();
    if (fileLength < kHeaderBytes || file.Seek(0, input::kFromBegin) != 0) return false;
    if (file.Read(header_.data(), kHeaderBytes) != kHeaderBytes) return false;
    const std::uint64_t listed = ReadBe16(header_.data() + kRecordCountAt);
    claimedCount_ = static_cast<std::uint32_t>(listed);
    const std::uint64_t fitting = (fileLength - kHeaderBytes) / kListEntryBytes;
    recordList_.resize(static_cast<std::size_t>(std::min(listed, fitting) * kListEntryBytes));
    const std::size_t got = file.Read(recordList_.data(), recordList_.size());
    recordCount_ = static_cast<std::uint32_t>(got / kListEntryBytes);
    EndListAtFirstRecord();
    return true;
}

// A count larger than the list makes the records' own bytes read as entries: the list ends
// where the first record it names begins.
void PalmDatabase::EndListAtFirstRecord() {
    std::uint64_t firstRecord = fileLength_;
    std::uint32_t entries = 0;
    for (; entries < recordCount_; ++entries) {
        const std::uint64_t listEnd = kHeaderBytes + (std::uint64_t{entries} + 1) * kListEntryBytes;
        if (listEnd > firstRecord) break;
        const std::uint64_t offset = OffsetOf(entries);
        if (offset >= listEnd) firstRecord = std::min(firstRecord, offset);
    }
    recordCount_ = entries;
    recordList_.resize(std::size_t{entries} * kListEntryBytes);
}

bool PalmDatabase::HasTypeAndCreator(std::string_view type, std::string_view creator) const {
    return CodeIs(header_.data() + kTypeAt, type) && CodeIs(header_.data() + kCreatorAt, creator);
}

RecordSpan PalmDatabase::Record(std::uint32_t index) const {
    if (index >= recordCount_) return RecordSpan{fileLength_, 0};
    const std::uint64_t start = OffsetOf(index);
    const std::uint64_t end =
        index + 1 < recordCount_ ? std::min(OffsetOf(index + 1), fileLength_) : fileLength_;
    // An offset at or beyond the record's end gives an empty span instead of letting the
    // subtraction wrap round.
    if (start >= end) return RecordSpan{std::min(start, fileLength_), 0};
    return RecordSpan{start, end - start};
}

TextRecords PalmDatabase::ReadableTextRecords() const {
    if (!IsWhole()) return RecordsInOffsetOrder();
    TextRecords records;
    records.listed = recordCount_ > 0 ? recordCount_ - 1 : 0;
    // Starts at 1 because record 0 describes the text.
    for (std::uint32_t index = 1; index < recordCount_; ++index) records.spans.push_back(Record(index));
    return records;
}

// True when as many entries were read as the header claims and the offsets never decrease,
// starting no earlier than the end of the list and staying within the file. Equal offsets pass and
// make an empty record.
bool PalmDatabase::IsWhole() const {
    if (recordCount_ != claimedCount_) return false;
    std::uint64_t previous = kHeaderBytes + recordList_.size();
    for (std::uint32_t index = 0; index < recordCount_; ++index) {
        const std::uint64_t offset = OffsetOf(index);
        if (offset < previous || offset > fileLength_) return false;
        previous = offset;
    }
    return true;
}

// With four records at 1000, 3000, 2000 and 3000 in a file of 4000 bytes, the spans are 2000 to
// 3000 and 3000 to 4000. Three text records were listed, so one counts as unreadable.
TextRecords PalmDatabase::RecordsInOffsetOrder() const {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> placed;  // offset, index
    const std::uint64_t textStart = kHeaderBytes + recordList_.size();
    for (std::uint32_t index = 0; index < recordCount_; ++index) {
        const std::uint64_t offset = OffsetOf(index);
        if (offset >= textStart && offset < fileLength_) placed.emplace_back(offset, index);
    }
    std::sort(placed.begin(), placed.end());
    // Pairs sort by offset, then index, so of records sharing an offset the lowest index stays.
    placed.erase(std::unique(placed.begin(), placed.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 placed.end());
    TextRecords records;
    records.listed = claimedCount_ > 0 ? claimedCount_ - 1 : 0;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        // Record 0 is skipped only here, since its offset must still mark the end of a record
        // placed before it.
        if (placed[k].second == 0) continue;  // record 0 describes the text
        const std::uint64_t end = k + 1 < placed.size() ? placed[k + 1].first : fileLength_;
        records.spans.push_back({placed[k].first, end - placed[k].first});
    }
    const auto read = static_cast<std::uint32_t>(records.spans.size());
    records.unreadable = records.listed > read ? records.listed - read : 0;
    return records;
}

// Callers keep `index` below recordCount_, as there is no check here. The offset is the first four
// bytes of an entry.
std::uint64_t PalmDatabase::OffsetOf(std::uint32_t index) const {
    return ReadBe32(recordList_.data() + std::size_t{index} * kListEntryBytes);
}

}  // namespace formats
