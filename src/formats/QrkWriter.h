#pragma once
// Writes a packaged book: the header, each entry's data in the order added, the table and
// the trailer. Chapters are compressed here; the information block and pictures are stored
// as they are.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "formats/BookInfo.h"
#include "formats/ChapterEntry.h"

namespace formats {

class QrkWriter {
public:
    QrkWriter();

    // Each returns the entry number of what it added.
    std::uint32_t AddChapter(std::u16string_view text, std::uint32_t encoding);
    std::uint32_t AddBookInfo(const BookInfoValues& values);
    std::uint32_t AddPicture(std::span<const std::uint8_t> image, std::int16_t width,
                             std::int16_t height);
    // `entry` as it is, but for its offset and size, which become those of `data`.
    std::uint32_t AddEntry(ChapterEntry entry, std::span<const std::uint8_t> data);

    // The whole file; false when it would pass the 4 GiB that 32-bit offsets reach.
    bool Finish(std::vector<std::uint8_t>& book) const;

private:
    std::vector<std::uint8_t> data_;  // the header, then every entry's data
    std::vector<ChapterEntry> entries_;
    bool tooLarge_ = false;
};

// The units of an information block holding `values` (empty ones are left out).
std::u16string BookInfoUnits(const BookInfoValues& values);

}  // namespace formats
