#pragma once
// One record of a Pocket Word document or ink note, as found in the file.

#include <cstdint>
#include <span>

namespace formats {

enum PocketWordRecordType : std::uint16_t {
    kPwParagraphTable = 0x40,
    kPwParagraph = 0x41,
    kPwObjectHeader = 0x54,
    kPwObjectData = 0x55,  // the data of the object header before it
};

struct PocketWordRecord {
    std::uint16_t type = 0;
    std::uint16_t id = 0;
    // Borrowed from the file's bytes; cut short at the end of the file for a record that
    // overruns it.
    std::span<const std::uint8_t> payload;
};

}  // namespace formats
