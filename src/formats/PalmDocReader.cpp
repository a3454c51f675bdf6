/*
 * Reads a Palm DOC book record by record and passes its text to a sink. Open has to succeed first,
 * since it sets the compression, the claimed length and the list of text records that the other
 * methods work from. ReadText seeks to each span in turn and sends its bytes through a reused
 * buffer to an expander or a counting pass-through; the byte count that comes back decides whether
 * the next record is read.
 */
#include "formats/PalmDocReader.h"

#include <algorithm>

#include "formats/BigEndian.h"
#include "formats/PalmDocExpander.h"

namespace formats {
namespace {

// Record 0 begins with the compression (2 bytes), a spare field (2) and the text length (4).
constexpr std::size_t kRecordZeroBytes = 8;
// No command of the compression yields more than five bytes for each byte it takes.
constexpr std::uint64_t kMostExpansion = 5;

// Counts what a stored record hands on, as the expander counts what it expands.
class CountingSink : public ByteRunSink {
public:
    explicit CountingSink(ByteRunSink& out) : out_(out) {}
    void Take(const std::uint8_t* bytes, std::size_t count) override {
        out_.Take(bytes, count);
        taken += count;
    }
    std::uint64_t taken = 0;

private:
    ByteRunSink& out_;
};

}  // namespace

bool PalmDocReader::Open(std::uint64_t fileLength) {
    fileLength_ = fileLength;
    if (!database_.Read(file_, fileLength) || !database_.HasTypeAndCreator("TEXt", "REAd"))
        return false;
    if (database_.RecordCount() == 0) return false;
    const RecordSpan zero = database_.Record(0);
    std::uint8_t head[kRecordZeroBytes];
    if (file_.Seek(static_cast<std::int64_t>(zero.start), input::kFromBegin) != zero.start ||
        file_.Read(head, sizeof head) != sizeof head)
        return false;
    compression_ = ReadBe16(head);
    textLength_ = ReadBe32(head + 4);
    records_ = database_.ReadableTextRecords();
    return compression_ == kStored || compression_ == kPalmDoc;
}

std::uint64_t PalmDocReader::MostTextBytes() const {
    // A two-byte back-reference gives at most 7 + 3 = 10 bytes, hence five for each byte taken: a
    // 1000-byte file can yield no more than 5000.
    return compression_ == kPalmDoc ? fileLength_ * kMostExpansion : fileLength_;
}

void PalmDocReader::ReadText(ByteRunSink& sink) {
    for (const RecordSpan& span : records_.spans)
        if (ReadRecord(span, sink) == 0) return;
}

std::uint64_t PalmDocReader::ReadRecord(const RecordSpan& span, ByteRunSink& sink) {
    if (span.length == 0 ||
        file_.Seek(static_cast<std::int64_t>(span.start), input::kFromBegin) != span.start)
        return 0;
    PalmDocExpander expander(sink);
    CountingSink stored(sink);
    for (std::uint64_t left = span.length; left > 0;) {
        const auto asked =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, recordBuffer_.size()));
        const std::size_t got = file_.Read(recordBuffer_.data(), asked);
        if (compression_ == kPalmDoc)
            expander.Feed(recordBuffer_.data(), got);
        else
            stored.Take(recordBuffer_.data(), got);
        // A short read ends the record with what it gave; once reads return 0, `left` would stop
        // shrinking and the loop would never end.
        if (got < asked) break;
        left -= got;
    }
    return compression_ == kPalmDoc ? expander.FinishRecord() : stored.taken;
}

}  // namespace formats
