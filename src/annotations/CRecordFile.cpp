/*
 * Keeps a record file as one byte vector and does all slot arithmetic on it. Create, Open and
 * OpenImage pass their bytes through the same header check, which sets the sizes, the slot count
 * and the open flag; without an open file the record operations return 0 or false. Allocation,
 * freeing and the First and Next walk work on the flag bytes, while WriteAt and ReadAt copy at
 * plain file offsets. Changes stay in memory until Commit or CommitAs writes the whole image.
 */
#include "annotations/CRecordFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "annotations/ByteRecord.h"
#include "input/CFileStream.h"
#include "platform/AtomicWrite.h"

namespace annotations {
namespace {

constexpr std::uint8_t kSignature[4] = {'C', 'F', 'B', 0};
constexpr std::uint32_t kReadOnlyShared =
    input::kModeFlag | input::kShareReadWrite | input::kAccessRead;

CRecordFile::OpenResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    using Result = CRecordFile::OpenResult;
    struct stat st {};
    // Asked before opening, so that a path with no file, or with a parent that is no directory, is
    // told apart from a file that cannot be read.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Result::kMissing : Result::kUnreadable;
    input::CFileStream file;
    if (!file.Open(path, kReadOnlyShared)) return Result::kUnreadable;
    const std::uint64_t length = file.GetLength();
    // The length is checked before the buffer is sized by it.
    if (length == input::kBadPosition || length > CRecordFile::kMaxFileBytes)
        return Result::kUnreadable;
    bytes.resize(static_cast<std::size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return Result::kUnreadable;
    return Result::kOpened;
}

bool WriteImage(const std::string& path, const std::vector<std::uint8_t>& image) {
    return platform::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

}  // namespace

bool CRecordFile::Create(const std::string& path, std::uint16_t recordSize, std::uint16_t headerSize) {
    Close();
    std::vector<std::uint8_t> image(kFileHeaderSize + headerSize, 0);
    std::memcpy(image.data(), kSignature, sizeof kSignature);
    PutLe16(image.data() + 12, recordSize);
    PutLe16(image.data() + 14, headerSize);
    if (!WriteImage(path, image)) return false;
    return OpenImage(std::move(image), path) == OpenResult::kOpened;
}

CRecordFile::OpenResult CRecordFile::Open(const std::string& path) {
    Close();
    std::vector<std::uint8_t> bytes;
    OpenResult result = ReadWholeFile(path, bytes);
    if (result != OpenResult::kOpened) return result;
    return OpenImage(std::move(bytes), path);
}

CRecordFile::OpenResult CRecordFile::OpenImage(std::vector<std::uint8_t> bytes, const std::string& path) {
    Close();
    if (bytes.size() < kFileHeaderSize || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        return OpenResult::kNotRecordFile;
    // Read as signed, so a stored size of 0x8000 or more comes out negative and is refused below.
    const auto recordSize = static_cast<std::int16_t>(GetLe16(bytes.data() + 12));
    const auto headerSize = static_cast<std::int16_t>(GetLe16(bytes.data() + 14));
    if (recordSize <= 0 || headerSize < 0) return OpenResult::kNotRecordFile;
    recordSize_ = static_cast<std::uint16_t>(recordSize);
    headerSize_ = static_cast<std::uint16_t>(headerSize);
    image_ = std::move(bytes);
    // Pads the copy in memory only; the file on disk gets the zeros at the next commit. Without it
    // the subtraction below would wrap for a file that ends inside its user header.
    if (image_.size() < dataStart()) image_.resize(dataStart(), 0);
    // With H = 8 and R = 40 the slots start at 24 and take 41 bytes each: a file of 116 bytes has
    // 92 / 41 = 2 slots and a partial one of 10 bytes.
    slotCount_ = static_cast<std::uint32_t>((image_.size() - dataStart()) / (recordSize_ + 1u));
    path_ = path;
    open_ = true;
    return OpenResult::kOpened;
}

// path_ keeps its value, so a reference got from path() can be passed back to Open or Create.
void CRecordFile::Close() {
    image_.clear();
    image_.shrink_to_fit();
    open_ = false;
    recordSize_ = headerSize_ = 0;
    slotCount_ = 0;
    cursor_ = 0;
}

bool CRecordFile::Commit() { return open_ && WriteImage(path_, image_); }

bool CRecordFile::CommitAs(const std::string& path) {
    if (!open_ || !WriteImage(path, image_)) return false;
    path_ = path;
    return true;
}

std::uint64_t CRecordFile::SlotAt(std::uint64_t slot) const {
    return dataStart() + slot * (recordSize_ + 1u);
}

std::uint32_t CRecordFile::AllocRecord() {
    if (!open_) return 0;
    // The first free slot in file order is reused before the file grows, at the cost of a scan
    // over the flags on each call.
    for (std::uint64_t slot = 0; slot < slotCount_; ++slot) {
        const std::uint64_t flag = SlotAt(slot);
        if (image_[flag] != 0) continue;
        image_[flag] = 1;
        return static_cast<std::uint32_t>(flag + 1);
    }
    const std::uint64_t flag = SlotAt(slotCount_);
    // Checked before the image is touched, so a refusal changes nothing.
    if (flag + 1 + recordSize_ > kMaxFileBytes) return 0;
    // A partial slot at the end held no readable record; the new slot takes its place.
    image_.resize(flag);
    image_.push_back(1);
    image_.resize(flag + 1 + recordSize_, 0);
    ++slotCount_;
    return static_cast<std::uint32_t>(flag + 1);
}

std::uint32_t CRecordFile::partialSlotBytes() const {
    return open_ ? static_cast<std::uint32_t>(image_.size() - SlotAt(slotCount_)) : 0;
}

std::uint32_t CRecordFile::CompletePartialSlot() {
    if (partialSlotBytes() == 0) return 0;
    const std::uint64_t flag = SlotAt(slotCount_);
    // The flag byte stays as the file had it, so First and Next return the completed slot only if
    // that byte is not zero.
    image_.resize(flag + 1 + recordSize_, 0);
    ++slotCount_;
    return static_cast<std::uint32_t>(flag + 1);
}

bool CRecordFile::WriteAt(const void* data, std::size_t length, std::uint64_t offset) {
    // Comparing the length with the bytes left avoids a sum of offset and length that could
    // overflow.
    if (!open_ || offset > image_.size() || length > image_.size() - offset) return false;
    if (length > 0) std::memcpy(image_.data() + offset, data, length);
    return true;
}

bool CRecordFile::ReadAt(void* buffer, std::size_t length, std::uint64_t offset) const {
    if (!open_ || offset > image_.size() || length > image_.size() - offset) return false;
    if (length > 0) std::memcpy(buffer, image_.data() + offset, length);
    return true;
}

bool CRecordFile::FreeRecord(std::uint32_t recordOffset) {
    // The first record lies at dataStart() + 1; refusing anything lower also keeps the next
    // subtraction from wrapping.
    if (!open_ || recordOffset <= dataStart()) return false;
    const std::uint64_t fromStart = recordOffset - 1 - dataStart();
    if (fromStart % (recordSize_ + 1u) != 0 || fromStart / (recordSize_ + 1u) >= slotCount_) return false;
    // Only the flag is cleared. The data bytes stay, and AllocRecord hands them out again with the
    // slot.
    image_[recordOffset - 1] = 0;
    return true;
}

std::uint32_t CRecordFile::ScanFrom(std::uint64_t slot) {
    for (; slot < slotCount_; ++slot) {
        if (image_[SlotAt(slot)] == 0) continue;
        cursor_ = slot;
        return static_cast<std::uint32_t>(SlotAt(slot) + 1);
    }
    cursor_ = slotCount_;
    return 0;
}

std::uint32_t CRecordFile::First() { return open_ ? ScanFrom(0) : 0; }

// Goes on from the slot number without looking at that slot's flag, so the record just returned
// may be freed during a walk. A walk has to begin with First: after opening, the cursor is 0 and
// Next would start at slot 1.
std::uint32_t CRecordFile::Next() { return open_ ? ScanFrom(cursor_ + 1) : 0; }

}  // namespace annotations
