/*
 * Carries the run lengths of a decoded text to and from one stream of the annotation store, as a
 * fixed 28-byte head followed by one 32-bit unit count per run. Reading trusts nothing in the
 * stream: the head is checked before room is made for the counts, and their sum is checked at the
 * end. Either step can fail, and the caller then gets an empty result. Writing builds the whole
 * image in memory first, so that the store gets it in one call.
 */
#include "annotations/KeptRunsStream.h"

#include "annotations/ByteRecord.h"
#include "annotations/StoreContents.h"
#include "codec/ParallelDecode.h"
#include "input/BookInput.h"

namespace annotations {
namespace {

// The 64-bit fields are put together from two 32-bit halves, the low one first, which keeps the
// stored order little-endian on every machine.
struct RunsHead : ByteRecord<28> {
    enum Field : std::size_t {
        kSizeAt = 0,
        kSecondsAt = 8,
        kNanosecondsAt = 16,
        kEncodeAt = 20,
        kCountAt = 24,
    };
    std::uint64_t U64(std::size_t at) const {
        return U32(at) | static_cast<std::uint64_t>(U32(at + 4)) << 32;
    }
    void SetU64(std::size_t at, std::uint64_t value) {
        SetU32(at, static_cast<std::uint32_t>(value));
        SetU32(at + 4, static_cast<std::uint32_t>(value >> 32));
    }
};

// A book of the largest size a text may have is cut into no more runs than this.
constexpr std::uint64_t kMostRuns = input::kMaxBookBytes / codec::ParallelDecode::kRunBytes + 1;

bool ReadRuns(AnnotationStore& store, int slot, std::uint64_t length, book::KeptRuns& runs) {
    RunsHead head;
    if (store.ReadStream(slot, head.bytes.data(), RunsHead::kSize) != RunsHead::kSize) return false;
    const std::uint32_t count = head.U32(RunsHead::kCountAt);
    // This must come before the resize below, or a damaged count could ask for gigabytes. The
    // product is taken in 64 bits so that it cannot wrap: a count of 3 needs a length of at least
    // 40.
    if (count == 0 || count > kMostRuns || length < RunsHead::kSize + std::uint64_t{4} * count)
        return false;
    runs.fileSize = head.U64(RunsHead::kSizeAt);
    runs.modifiedSeconds = static_cast<std::int64_t>(head.U64(RunsHead::kSecondsAt));
    runs.modifiedNanoseconds = head.U32(RunsHead::kNanosecondsAt);
    runs.encode = head.U32(RunsHead::kEncodeAt);
    runs.units.resize(count);
    // Summed in 64 bits, since the 32-bit counts together may pass what one of them can hold.
    std::uint64_t total = 0;
    for (std::uint32_t& units : runs.units) {
        std::uint8_t bytes[4];
        if (store.ReadStream(slot, bytes, sizeof bytes) != sizeof bytes) return false;
        units = GetLe32(bytes);
        total += units;
    }
    return total <= input::kMaxBookBytes && total <= runs.fileSize;
}

}  // namespace

book::KeptRuns ReadKeptRuns(AnnotationStore& store) {
    std::uint64_t length = 0;
    const int slot = store.OpenStream(kRunsStream, &length);
    if (slot < 0) return {};
    book::KeptRuns runs;
    const bool read = ReadRuns(store, slot, length, runs);
    store.CloseStream(slot);
    // A failed read may have filled part of `runs`, so a fresh object is returned instead.
    return read ? runs : book::KeptRuns{};
}

// With no runs the stored count is 0, which ReadRuns refuses, so it reads back as empty too.
bool WriteKeptRuns(AnnotationStore& store, const book::KeptRuns& runs) {
    RunsHead head;
    head.SetU64(RunsHead::kSizeAt, runs.fileSize);
    head.SetU64(RunsHead::kSecondsAt, static_cast<std::uint64_t>(runs.modifiedSeconds));
    head.SetU32(RunsHead::kNanosecondsAt, runs.modifiedNanoseconds);
    head.SetU32(RunsHead::kEncodeAt, runs.encode);
    head.SetU32(RunsHead::kCountAt, static_cast<std::uint32_t>(runs.units.size()));
    std::vector<std::uint8_t> bytes(head.bytes.begin(), head.bytes.end());
    for (std::uint32_t units : runs.units) {
        // Each count goes into the four bytes just added: the first run lands at bytes 28..31, the
        // second at 32..35.
        bytes.resize(bytes.size() + 4);
        PutLe32(bytes.data() + bytes.size() - 4, units);
    }
    const int slot = store.OpenStream(kRunsStream);
    const bool written = slot >= 0 && store.WriteStream(slot, bytes.data(), bytes.size());
    if (slot >= 0) store.CloseStream(slot);
    if (!written) store.DeleteStream(kRunsStream);
    return written;
}

}  // namespace annotations
