#pragma once
// One open zip archive, read through minizip. Everything it reports comes from the
// archive's central directory and is untrusted: a member's bytes count as read only when
// their number and CRC match what the directory says.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace archive {

struct ZipEntryInfo {
    std::string storedName;  // the name's bytes as stored, at most kMaxStoredName
    bool utf8Name = false;   // general-purpose flag bit 11
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint32_t crc = 0;
};

// Where an entry's record lies in the central directory: it tells apart two entries that
// store the same name.
struct ZipEntryPlace {
    std::uint64_t directoryOffset = 0;
    std::uint64_t entryNumber = 0;
};

class ZipArchive {
public:
    // Receives the member's bytes a chunk at a time; returns false to stop the read.
    using ChunkSink = std::function<bool(const std::uint8_t* bytes, std::size_t count)>;

    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Closes an archive that is still open first. False for a missing file or one that
    // is not a zip archive; the first entry is current afterwards.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    // The path the archive was opened from.
    const std::string& path() const { return path_; }

    // The number of entries the archive claims; 0 when closed.
    std::uint64_t EntryCount() const;
    // The current entry; false when it cannot be read or its name is longer than
    // kMaxStoredName.
    bool CurrentEntry(ZipEntryInfo& info) const;
    bool GoToFirst();
    // False at the end of the list and when the next entry cannot be read.
    bool GoToNext();
    // Makes the entry stored under exactly `storedName` current (case counts).
    bool Locate(const std::string& storedName);
    // The current entry's place, for GoToPlace; false when closed.
    bool CurrentPlace(ZipEntryPlace& place) const;
    // Makes the entry at `place` current; false when it cannot be read there.
    bool GoToPlace(const ZipEntryPlace& place);
    // Reads the current member whole through `sink`, in chunks of at most 8192 bytes.
    // True only when every byte was taken and their number and CRC match the directory.
    bool ReadCurrent(const ChunkSink& sink);

private:
    void* handle_ = nullptr;  // the library's unzFile
    std::string path_;
};

}  // namespace archive
