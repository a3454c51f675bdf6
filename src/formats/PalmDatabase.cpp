#include "formats/PalmDatabase.h"

#include <algorithm>
#include <cstring>

#include "formats/BigEndian.h"

namespace formats {
namespace {

constexpr std::size_t kTypeAt = 60;
constexpr std::size_t kCreatorAt = 64;
constexpr std::size_t kRecordCountAt = 76;
constexpr std::size_t kListEntryBytes = 8;

bool CodeIs(const std::uint8_t* at, std::string_view code) {
    return code.size() == 4 && std::memcmp(at, code.data(), 4) == 0;
}

}  // namespace

bool PalmDatabase::Read(input::CFileStream& file, std::uint64_t fileLength) {
    fileLength_ = fileLength;
    recordCount_ = 0;
    recordList_.clear();
    if (fileLength < kHeaderBytes || file.Seek(0, input::kFromBegin) != 0) return false;
    if (file.Read(header_.data(), kHeaderBytes) != kHeaderBytes) return false;
    const std::uint64_t listed = ReadBe16(header_.data() + kRecordCountAt);
    const std::uint64_t fitting = (fileLength - kHeaderBytes) / kListEntryBytes;
    recordList_.resize(static_cast<std::size_t>(std::min(listed, fitting) * kListEntryBytes));
    const std::size_t got = file.Read(recordList_.data(), recordList_.size());
    recordCount_ = static_cast<std::uint32_t>(got / kListEntryBytes);
    return true;
}

bool PalmDatabase::HasTypeAndCreator(std::string_view type, std::string_view creator) const {
    return CodeIs(header_.data() + kTypeAt, type) && CodeIs(header_.data() + kCreatorAt, creator);
}

RecordSpan PalmDatabase::Record(std::uint32_t index) const {
    if (index >= recordCount_) return RecordSpan{fileLength_, 0};
    const std::uint64_t start = OffsetOf(index);
    const std::uint64_t end =
        index + 1 < recordCount_ ? std::min(OffsetOf(index + 1), fileLength_) : fileLength_;
    if (start >= end) return RecordSpan{std::min(start, fileLength_), 0};
    return RecordSpan{start, end - start};
}

std::uint64_t PalmDatabase::OffsetOf(std::uint32_t index) const {
    return ReadBe32(recordList_.data() + std::size_t{index} * kListEntryBytes);
}

}  // namespace formats
