/*
 * Keeps numbered byte streams in a record file by cutting each into chunks of up to 512 bytes, one
 * chunk to a record. OpenStream walks the records and gathers the chunks of one id, in number
 * order, into a slot; ReadStream and WriteStream then work from that list and the slot's position.
 * The list is not gathered again, so a slot already open does not notice chunks appended through
 * another slot or freed by DeleteStream. Changes stay in the file's image in memory until Commit
 * or CommitAs.
 */
#include "annotations/AnnotationStore.h"

#include <algorithm>

#include "annotations/ByteRecord.h"

namespace annotations {
namespace {

constexpr std::uint32_t kHeaderOffset = CRecordFile::kFileHeaderSize;

}  // namespace

CRecordFile::OpenResult AnnotationStore::Open(const std::string& path) {
    Close();
    CRecordFile::OpenResult result = file_.Open(path);
    if (result != CRecordFile::OpenResult::kOpened) return result;
    // The chunk offsets used here fit only these two sizes. A record file with others is closed
    // again, so IsOpen() stays false after the refusal.
    if (file_.recordSize() != kRecordSize || file_.headerSize() != kUserHeaderSize) {
        file_.Close();
        return CRecordFile::OpenResult::kNotRecordFile;
    }
    KeepCutChunk();
    return result;
}

// A file cut short (a copy or a write stopped half way) usually ends inside its last
// chunk. When the chunk's header is there and the slot is in use, the chunk is kept with
// the data bytes that are there; the change is in memory until the next save.
void AnnotationStore::KeepCutChunk() {
    const std::uint32_t cut = file_.partialSlotBytes();
    // One byte, zero for a free slot, comes before the 12-byte chunk header, so at least 13 bytes
    // must be there before the id and the count can be read.
    if (cut < 1 + kChunkHeaderSize || file_.image()[file_.image().size() - cut] == 0) return;
    const std::uint32_t record = file_.CompletePartialSlot();
    ByteRecord<kChunkHeaderSize> header;
    file_.ReadAt(header.bytes.data(), header.bytes.size(), record);
    // With 113 bytes of the slot there, 100 are data: a used count of 512 is lowered to 100, while
    // a count of 60 is fully covered and stays. A count outside 0..512 is not repaired, and
    // ReadChunk goes on rejecting the chunk.
    const std::uint32_t present = cut - 1 - kChunkHeaderSize;
    const std::int32_t used = header.I32(8);
    if (used < 0 || used > static_cast<std::int32_t>(kChunkDataSize) || static_cast<std::uint32_t>(used) <= present)
        return;
    header.SetU32(8, present);
    file_.WriteAt(header.bytes.data(), header.bytes.size(), record);
}

bool AnnotationStore::Create(const std::string& path) {
    Close();
    return file_.Create(path, kRecordSize, kUserHeaderSize);
}

void AnnotationStore::Close() {
    file_.Close();
    slots_ = {};
}

bool AnnotationStore::ReadHeader(StoreHeader& header) const {
    return file_.ReadAt(header.bytes.data(), header.bytes.size(), kHeaderOffset);
}

bool AnnotationStore::WriteHeader(const StoreHeader& header) {
    return file_.WriteAt(header.bytes.data(), header.bytes.size(), kHeaderOffset);
}

// The one check for slot numbers. A -1 from a failed OpenStream may be passed on: ReadStream then
// gives 0, WriteStream false, and CloseStream does nothing.
AnnotationStore::StreamHandle* AnnotationStore::Handle(int slot) {
    if (slot < 0 || slot >= kStreamSlots || !slots_[slot].open) return nullptr;
    return &slots_[slot];
}

// Fills `id` and `chunk` before judging them, so after false they may hold a negative number or a
// wrapped count and must not be used.
bool AnnotationStore::ReadChunk(std::uint32_t record, std::int32_t& id, Chunk& chunk) const {
    ByteRecord<kChunkHeaderSize> header;
    if (!file_.ReadAt(header.bytes.data(), header.bytes.size(), record)) return false;
    const std::int32_t used = header.I32(8);
    id = header.I32(0);
    chunk = {record, header.I32(4), static_cast<std::uint32_t>(used)};
    return chunk.number >= 0 && used >= 0 && used <= static_cast<std::int32_t>(kChunkDataSize);
}

bool AnnotationStore::WriteChunkHeader(std::int32_t id, const Chunk& chunk) {
    ByteRecord<kChunkHeaderSize> header;
    header.SetU32(0, static_cast<std::uint32_t>(id));
    header.SetU32(4, static_cast<std::uint32_t>(chunk.number));
    header.SetU32(8, chunk.used);
    return file_.WriteAt(header.bytes.data(), header.bytes.size(), chunk.record);
}

// An id with no chunks still gets a slot, with a total of 0; the first write then appends chunk 0.
// Next() takes no argument, so the walk's place is kept in the file object and a second walk must
// not be started inside this loop.
int AnnotationStore::OpenStream(std::int32_t id, std::uint64_t* total) {
    if (!IsOpen()) return -1;
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const StreamHandle& h) { return !h.open; });
    if (free == slots_.end()) return -1;
    *free = StreamHandle{id, 0, 0, {}, true};
    std::uint64_t sum = 0;
    for (std::uint32_t record = file_.First(); record != 0; record = file_.Next()) {
        std::int32_t chunkId = 0;
        Chunk chunk;
        if (!ReadChunk(record, chunkId, chunk) || chunkId != id) continue;
        free->chunks.push_back(chunk);
        sum += chunk.used;
    }
    // Equal numbers occur only in damaged files; file order then decides, every time alike.
    std::stable_sort(free->chunks.begin(), free->chunks.end(),
                     [](const Chunk& a, const Chunk& b) { return a.number < b.number; });
    if (total) *total = sum;
    return static_cast<int>(free - slots_.begin());
}

// Reading 600 bytes from chunks with 512 and 100 used takes 512 from the first and 88 from the
// second, leaving the slot at offset 88 with 12 bytes to go.
std::size_t AnnotationStore::ReadStream(int slot, void* buffer, std::size_t n) {
    StreamHandle* h = Handle(slot);
    if (!h || h->chunks.empty()) return 0;
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (h->chunk < h->chunks.size()) {
        const Chunk& chunk = h->chunks[h->chunk];
        const std::uint32_t b = h->offset;
        const auto k = static_cast<std::uint32_t>(std::min<std::size_t>(n, kChunkDataSize - b));
        // `b + k` is at most 512. With 100 bytes used, a wish for 50 at offset 80 takes 20; an
        // offset at or past the used count takes none.
        const std::uint32_t take = chunk.used < b + k ? (chunk.used > b ? chunk.used - b : 0) : k;
        file_.ReadAt(out + done, take, chunk.record + kChunkHeaderSize + b);
        done += take;
        n -= take;
        h->offset = b + take;
        if (take < k) break;  // the end of the stream
        // The slot stays on the last chunk, even at offset 512, instead of stepping past the list.
        // The next call finds no room there (k is 0) and moves on by itself if a chunk follows.
        if (n == 0 || h->chunk + 1 == h->chunks.size()) break;
        ++h->chunk;
        h->offset = 0;
    }
    return done;
}

// Makes each chunk's number equal to its index, which AppendChunk relies on when it uses the
// list's size as the next number. Numbers 0, 2, 2 become 0, 1, 2 with one header rewritten; a
// stream already in order costs no write.
bool AnnotationStore::NumberInOrder(StreamHandle& handle) {
    for (std::size_t i = 0; i < handle.chunks.size(); ++i) {
        Chunk& chunk = handle.chunks[i];
        if (chunk.number == static_cast<std::int32_t>(i)) continue;
        chunk.number = static_cast<std::int32_t>(i);
        if (!WriteChunkHeader(handle.id, chunk)) return false;
    }
    return true;
}

// The used count only grows: with 100 in use, 50 bytes at offset 80 raise it to 130, while 20
// bytes at offset 10 leave it at 100 and the header untouched.
bool AnnotationStore::WriteIntoChunk(StreamHandle& handle, std::size_t index, const std::uint8_t* data,
                                     std::uint32_t offset, std::uint32_t length) {
    Chunk& chunk = handle.chunks[index];
    if (chunk.used < offset + length) {
        chunk.used = offset + length;
        if (!WriteChunkHeader(handle.id, chunk)) return false;
    }
    return file_.WriteAt(data, length, chunk.record + kChunkHeaderSize + offset);
}

// The chunk joins the slot's list only after its header and data are both written. Record offset 0
// means that no record could be had.
bool AnnotationStore::AppendChunk(StreamHandle& handle, const std::uint8_t* data, std::uint32_t length) {
    const std::uint32_t record = file_.AllocRecord();
    if (record == 0) return false;
    const Chunk chunk{record, static_cast<std::int32_t>(handle.chunks.size()), length};
    if (!WriteChunkHeader(handle.id, chunk) ||
        !file_.WriteAt(data, length, record + kChunkHeaderSize))
        return false;
    handle.chunks.push_back(chunk);
    return true;
}

// From offset 500, 600 bytes go as 12 into the current chunk, 512 into the next and 76 into the
// one after, where the slot then stands at offset 76.
bool AnnotationStore::WriteStream(int slot, const void* data, std::size_t n) {
    StreamHandle* h = Handle(slot);
    if (!h) return false;
    // In a damaged file the chunks may be numbered out of their read order; numbering them
    // as read keeps what is written here reading back in the same order.
    if (!NumberInOrder(*h)) return false;
    const auto* in = static_cast<const std::uint8_t*>(data);
    std::size_t remaining = n;
    while (remaining > 0) {
        const std::uint32_t b = h->offset;
        const auto k = static_cast<std::uint32_t>(std::min<std::size_t>(remaining, kChunkDataSize - b));
        const bool existing = h->chunk < h->chunks.size();
        if (existing ? !WriteIntoChunk(*h, h->chunk, in, b, k) : !AppendChunk(*h, in, k)) return false;
        in += k;
        remaining -= k;
        h->offset = b + k;
        // Stopping before the step leaves the slot on the chunk just written, so a write that
        // exactly fills a chunk does not point at one that does not exist yet.
        if (remaining == 0) break;
        ++h->chunk;
        h->offset = 0;
    }
    return true;
}

// Nothing needs flushing, since writes go straight to the file's image; the slot only loses its
// chunk list and becomes free.
void AnnotationStore::CloseStream(int slot) {
    if (StreamHandle* h = Handle(slot)) *h = StreamHandle{};
}

// Compares the id alone instead of using ReadChunk, which would refuse chunks with impossible
// numbers and so leave them behind. Records are freed during the walk, so Next() has to carry on
// from a record just freed.
void AnnotationStore::DeleteStream(std::int32_t id) {
    for (std::uint32_t record = file_.First(); record != 0; record = file_.Next()) {
        std::uint8_t head[4];
        if (file_.ReadAt(head, sizeof head, record) && static_cast<std::int32_t>(GetLe32(head)) == id)
            file_.FreeRecord(record);
    }
}

}  // namespace annotations
