#pragma once
// The annotation store: a record file of 524-byte records and a 48-byte user header whose
// first 44 bytes are the StoreHeader. Each record is one chunk of a numbered byte stream:
//   0  int32 stream id
//   4  int32 chunk number in the stream: 0, 1, 2, ...
//   8  int32 bytes of chunk data in use, 0..512
//   12 512 bytes of chunk data
// A stream is the used bytes of its chunks in chunk-number order. Writing never shortens a
// stream, so list streams are read by the counts in the StoreHeader.
//
// Chunks a damaged file gives impossible numbers (a negative chunk number, a used count
// outside 0..512) belong to no stream but their own: reads skip them, DeleteStream frees
// them. A file cut inside its last chunk keeps the part of it that is there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "annotations/CRecordFile.h"
#include "annotations/StoreHeader.h"

namespace annotations {

class AnnotationStore {
public:
    static constexpr std::uint16_t kRecordSize = 524;
    static constexpr std::uint16_t kUserHeaderSize = 48;
    static constexpr std::uint32_t kChunkHeaderSize = 12;
    static constexpr std::uint32_t kChunkDataSize = 512;
    static constexpr int kStreamSlots = 20;

    // kNotRecordFile also for a record file with other sizes than a store's.
    CRecordFile::OpenResult Open(const std::string& path);
    bool Create(const std::string& path);
    void Close();
    bool IsOpen() const { return file_.IsOpen(); }
    // See CRecordFile: the store is written to disk only here.
    bool Commit() { return file_.Commit(); }
    bool CommitAs(const std::string& path) { return file_.CommitAs(path); }
    const std::string& path() const { return file_.path(); }
    const CRecordFile& file() const { return file_; }

    bool ReadHeader(StoreHeader& header) const;
    bool WriteHeader(const StoreHeader& header);

    // A stream slot 0..19 positioned at the stream's start, or -1 when all are in use or no
    // store is open; `total` receives the stream's length in bytes.
    int OpenStream(std::int32_t id, std::uint64_t* total = nullptr);
    // Reads up to `n` bytes at the slot's position and moves past them; the number read.
    // A chunk that is not full ends the stream.
    std::size_t ReadStream(int slot, void* buffer, std::size_t n);
    // Writes `n` bytes at the slot's position, over what is there and then into new
    // chunks, and moves past them. False when the file cannot grow (part may be written).
    bool WriteStream(int slot, const void* data, std::size_t n);
    void CloseStream(int slot);
    // Frees every record of the stream.
    void DeleteStream(std::int32_t id);

private:
    struct Chunk {
        std::uint32_t record = 0;  // record offset
        std::int32_t number = 0;
        std::uint32_t used = 0;
    };
    struct StreamHandle {
        std::int32_t id = 0;
        std::size_t chunk = 0;    // index into chunks
        std::uint32_t offset = 0; // in the current chunk, 0..512
        std::vector<Chunk> chunks;
        bool open = false;
    };

    void KeepCutChunk();
    StreamHandle* Handle(int slot);
    bool ReadChunk(std::uint32_t record, std::int32_t& id, Chunk& chunk) const;
    bool WriteChunkHeader(std::int32_t id, const Chunk& chunk);
    bool NumberInOrder(StreamHandle& handle);
    bool AppendChunk(StreamHandle& handle, const std::uint8_t* data, std::uint32_t length);
    bool WriteIntoChunk(StreamHandle& handle, std::size_t index, const std::uint8_t* data,
                        std::uint32_t offset, std::uint32_t length);

    CRecordFile file_;
    std::array<StreamHandle, kStreamSlots> slots_;
};

}  // namespace annotations
