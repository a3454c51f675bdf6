#pragma once
// A Palm DOC database: its header, record 0 describing the text, and the text records,
// stored plain or PalmDOC compressed. One record at a time is read and expanded; the
// database is never held whole.

#include <array>
#include <cstdint>

#include "input/CFileStream.h"
#include "formats/ByteRunSink.h"
#include "formats/PalmDatabase.h"

namespace formats {

class PalmDocReader {
public:
    enum Compression : std::uint16_t { kStored = 1, kPalmDoc = 2 };

    // `file` is borrowed for the reader's life.
    explicit PalmDocReader(input::CFileStream& file) : file_(file) {}

    // Reads the header and record 0 of the open file, `fileLength` bytes long. False when
    // it is not a Palm DOC book: type or creator wrong, no record 0, a record 0 too short
    // to describe the text, or a compression other than stored or PalmDOC.
    bool Open(std::uint64_t fileLength);

    // The uncompressed length record 0 claims, in bytes; nothing holds the file to it.
    std::uint32_t ClaimedTextLength() const { return textLength_; }
    // The most bytes of text the file can expand to, whatever record 0 claims.
    std::uint64_t MostTextBytes() const;

    // Hands the text to `sink`, record by record from record 1 up to the last record of
    // the database (see PalmDatabase::ReadableTextRecords); a record that yields no text
    // ends it. Can be run again.
    void ReadText(ByteRunSink& sink);

    // The text records the header lists, and how many of them lie outside the file.
    std::uint32_t ListedRecords() const { return records_.listed; }
    std::uint32_t UnreadableRecords() const { return records_.unreadable; }

private:
    static constexpr std::size_t kRecordBufferBytes = 6000;

    // The number of bytes of text the record yields.
    std::uint64_t ReadRecord(const RecordSpan& span, ByteRunSink& sink);

    input::CFileStream& file_;
    PalmDatabase database_;
    TextRecords records_;
    std::uint64_t fileLength_ = 0;
    std::uint16_t compression_ = 0;
    std::uint32_t textLength_ = 0;
    std::array<std::uint8_t, kRecordBufferBytes> recordBuffer_{};
};

}  // namespace formats
