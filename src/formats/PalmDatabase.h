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

class PalmDatabase {
public:
    static constexpr std::size_t kHeaderBytes = 78;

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

private:
    std::uint64_t OffsetOf(std::uint32_t index) const;

    std::array<std::uint8_t, kHeaderBytes> header_{};
    std::vector<std::uint8_t> recordList_;  // 8 bytes a record: offset, attributes, id
    std::uint32_t recordCount_ = 0;
    std::uint64_t fileLength_ = 0;
};

}  // namespace formats
