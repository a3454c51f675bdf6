#pragma once
// A file of fixed-size record slots. Layout (little-endian):
//   0   4  "CFB" and a zero byte
//   4   6  reserved (written as zeros)
//   10  2  int16 0
//   12  2  int16 record size R
//   14  2  int16 user header size H
//   16  H  user header area, owned by the user of the file
//   16+H   slots of one flag byte (0 free, any other value used) and R data bytes
// A record is addressed by its record offset, the file offset of its first data byte, so a
// record offset is never 0 and 0 stands for no record. A partial slot at the end of the
// file is not counted; its user may complete it (CompletePartialSlot).
//
// The whole file is held in memory while it is open and every operation works on that
// copy; only Create and Commit write, and they replace the file in one step (a copy
// written, synced and renamed over it), so a write that fails half way leaves the file
// on disk as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace annotations {

class CRecordFile {
public:
    enum class OpenResult {
        kOpened,
        kMissing,        // no file at the path
        kNotRecordFile,  // too short, another signature, or sizes no record file has
        kUnreadable,     // not a regular file, cannot be read, or larger than kMaxFileBytes
    };

    static constexpr std::uint32_t kFileHeaderSize = 16;
    // Larger files are not opened: side files hold a few lists and note texts.
    static constexpr std::uint64_t kMaxFileBytes = 256u << 20;

    // Writes a new file of the header and H zero bytes at `path`, replacing any file there,
    // and opens it. False when it cannot be written; nothing is open then.
    bool Create(const std::string& path, std::uint16_t recordSize, std::uint16_t headerSize);
    OpenResult Open(const std::string& path);
    // Open over bytes already read from `path`. A file shorter than its user header reads
    // as if the header were zeros.
    OpenResult OpenImage(std::vector<std::uint8_t> bytes, const std::string& path);
    void Close();
    bool IsOpen() const { return open_; }

    // Replaces the file at path() with the bytes in memory; false leaves it as it was.
    bool Commit();
    // The same at `path`, which becomes path() when it succeeds.
    bool CommitAs(const std::string& path);

    // A free slot marked used (its data as it was), or a new slot of zeros at the end;
    // 0 when the file would grow past kMaxFileBytes.
    std::uint32_t AllocRecord();
    // Both false, doing nothing, for a range outside the file (WriteAt never grows it).
    bool WriteAt(const void* data, std::size_t length, std::uint64_t offset);
    bool ReadAt(void* buffer, std::size_t length, std::uint64_t offset) const;
    // The bytes of the partial slot at the end of the file (its flag included), 0 for none.
    std::uint32_t partialSlotBytes() const;
    // Pads the partial slot with zeros into a counted slot; its record offset, or 0 when
    // there is none.
    std::uint32_t CompletePartialSlot();
    // Marks the slot free; false for an offset that is not a record's.
    bool FreeRecord(std::uint32_t recordOffset);
    // The used records in file order: the first, then each following one; 0 at the end.
    std::uint32_t First();
    std::uint32_t Next();

    const std::string& path() const { return path_; }
    std::uint16_t recordSize() const { return recordSize_; }
    std::uint16_t headerSize() const { return headerSize_; }
    std::uint32_t dataStart() const { return kFileHeaderSize + headerSize_; }
    std::uint32_t slotCount() const { return slotCount_; }
    // The file as it will be written.
    const std::vector<std::uint8_t>& image() const { return image_; }

private:
    std::uint64_t SlotAt(std::uint64_t slot) const;
    std::uint32_t ScanFrom(std::uint64_t slot);

    std::vector<std::uint8_t> image_;
    std::string path_;
    bool open_ = false;
    std::uint16_t recordSize_ = 0;
    std::uint16_t headerSize_ = 0;
    std::uint32_t slotCount_ = 0;
    std::uint64_t cursor_ = 0;  // the slot First or Next last returned
};

}  // namespace annotations
