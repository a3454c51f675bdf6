#pragma once
// The table of an open packaged book, read from the end of the file: the header bytes, the
// entries and the trailer. Only the table is held; chapters and pictures stay in the file.

#include <array>
#include <cstdint>
#include <memory>

#include "input/BookInput.h"
#include "formats/ChapterEntry.h"

namespace formats {

enum class TableRead { kRead, kNotPackaged, kNoMemory };

class ChapterTable {
public:
    static constexpr std::size_t kHeaderBytes = 12;
    static constexpr std::size_t kTrailerBytes = 8;

    // Reads the header and the table of `file`, `fileLength` bytes long, replacing what the
    // table held. kNotPackaged when the signature is wrong or the trailer's count does not
    // fit between the header and the trailer; the table is then empty.
    TableRead Read(input::BookInput& file, std::uint64_t fileLength);
    void Clear();

    std::uint32_t count() const { return count_; }
    // Null for an index past the table.
    const ChapterEntry* Entry(std::uint32_t index) const;
    // The entry's data lies inside the file, before the table.
    bool HoldsData(const ChapterEntry& entry) const;

    const std::array<std::uint8_t, kHeaderBytes>& packageHeader() const { return header_; }
    // The second trailer word; nothing reads it.
    std::uint32_t trailerWord() const { return trailerWord_; }

private:
    bool ReadHeader(input::BookInput& file, std::uint64_t fileLength);
    bool ReadTrailer(input::BookInput& file, std::uint64_t fileLength, std::uint32_t& count);
    bool ReadEntries(input::BookInput& file, std::uint32_t count);

    std::array<std::uint8_t, kHeaderBytes> header_{};
    std::unique_ptr<ChapterEntry[]> entries_;
    std::uint32_t count_ = 0;
    std::uint32_t trailerWord_ = 0;
    std::uint64_t tableStart_ = 0;
};

}  // namespace formats
