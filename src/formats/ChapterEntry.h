#pragma once
// One entry of a packaged book's table, kept as its 20 bytes: where a chapter, the
// book-information block or a picture lies in the file, and what it is.

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/LittleEndian.h"

namespace formats {

// The entry kinds the reader tells apart. Pictures are written with kKindPicture; the
// reader itself only asks whether an entry is a chapter or the information block.
enum EntryKind : std::uint8_t {
    kKindChapter = 0,
    kKindPicture = 2,
    kKindBookInfo = 4,
};

struct ChapterEntry {
    static constexpr std::size_t kBytes = 20;

    // From the start of the file.
    std::uint32_t offset() const { return ReadLe32(&bytes[0]); }
    // Stored bytes; a chapter's include its 12-byte header.
    std::uint32_t size() const { return ReadLe32(&bytes[4]); }
    // What layout reserves for a picture, in pixels.
    std::int16_t width() const { return static_cast<std::int16_t>(ReadLe16(&bytes[8])); }
    std::int16_t height() const { return static_cast<std::int16_t>(ReadLe16(&bytes[10])); }
    std::uint8_t kind() const { return bytes[12]; }
    bool openable() const { return ReadLe32(&bytes[16]) != 0; }

    void SetOffset(std::uint32_t value) { WriteLe32(&bytes[0], value); }
    void SetSize(std::uint32_t value) { WriteLe32(&bytes[4], value); }
    void SetWidth(std::int16_t value) { WriteLe16(&bytes[8], static_cast<std::uint16_t>(value)); }
    void SetHeight(std::int16_t value) { WriteLe16(&bytes[10], static_cast<std::uint16_t>(value)); }
    void SetKind(std::uint8_t value) { bytes[12] = value; }
    void SetOpenable(bool value) { WriteLe32(&bytes[16], value ? 1 : 0); }

    std::array<std::uint8_t, kBytes> bytes{};
};

}  // namespace formats
