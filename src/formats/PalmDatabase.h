#pragma once
// The header and record list of a Palm database, kept as the bytes the file holds.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "input/CFileStream.h"

namespace formats {

// Where one record lies in the file, in bytes.
struct RecordSpan {
    std::uint64_t start = 0;
    std::uint64_t length = 0;
};

// The text records (record 1 up to the last) in the order they are read, and what the
// header lists.
struct TextRecords {
    std::vector<RecordSpan> spans;
    std::uint32_t listed = 0;      // the header's record count less record 0
    std::uint32_t unreadable = 0;  // listed records that lie outside the file or its list
};

class PalmDatabase {
public:
    static constexpr std::size_t kHeaderBytes = 78;
    // Where the header keeps the type code, the creator code and the record count, and the
    // bytes of each record list entry that follows it.
    static constexpr std::size_t kTypeAt = 60;
    static constexpr std::size_t kCreatorAt = 64;
    static constexpr std::size_t kRecordCountAt = 76;
    static constexpr std::size_t kListEntryBytes = 8;

    // Reads the header and the record list from the start of `file`, `fileLength` bytes
    // long. False when the header itself is not in the file.
    bool Read(input::CFileStream& file, std::uint64_t fileLength);

    // The four-character type and creator codes (bytes 60 and 64 of the header).
    bool HasTypeAndCreator(std::string_view type, std::string_view creator) const;

    // The records whose list entries lie inside the file: the header's count, or fewer
    // when the list is cut short.
    std::uint32_t RecordCount() const { return recordCount_; }

    // Record `index` runs from its offset to the next record's offset, the last one to the
    // end of the file. An offset past the end of the file, or before the offset of the
    // record that follows, leaves the record empty, as does an index past the list.
    RecordSpan Record(std::uint32_t index) const;

    // A database whose list is whole, in order and inside the file gives every text record
    // in list order (a record of length 0 among them). A damaged one gives the records
    // whose offsets lie in the file past the list, in the order of their offsets, each
    // running to the next offset; of records sharing an offset the first listed keeps it.
    TextRecords ReadableTextRecords() const;

private:
    std::uint64_t OffsetOf(std::uint32_t index) const;
    void EndListAtFirstRecord();
    bool IsWhole() const;
    TextRecords RecordsInOffsetOrder() const;

    std::array<std::uint8_t, kHeaderBytes> header_{};
    std::vector<std::uint8_t> recordList_;  // 8 bytes a record: offset, attributes, id
    std::uint32_t recordCount_ = 0;
    std::uint32_t claimedCount_ = 0;
    std::uint64_t fileLength_ = 0;
};

}  // namespace formats
