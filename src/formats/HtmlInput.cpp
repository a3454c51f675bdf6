#include "formats/HtmlInput.h"

namespace formats {

std::uint32_t HtmlInput::Next() {
    if (doc_.blockBytesLeft < unitBytes_ && !Refill()) return 0;
    const std::uint8_t* at = doc_.readBlock.data() + doc_.blockPos;
    std::uint32_t unit = at[0];
    if (unitBytes_ == 2) unit |= static_cast<std::uint32_t>(at[1]) << 8;
    doc_.blockPos += static_cast<std::int32_t>(unitBytes_);
    doc_.blockBytesLeft -= unitBytes_;
    previous_ = current_;
    current_ = unit;
    return unit;
}

// Blocks hold an even number of bytes, so a UTF-16 unit never spans two of them; a byte
// left over can only be the odd last byte of the file.
bool HtmlInput::Refill() {
    if (doc_.blocksRead >= doc_.blockCount) return false;
    const std::size_t got = doc_.Read(doc_.readBlock.data(), input::kReadBlockSize);
    if (got < unitBytes_) return false;
    doc_.blockBytesLeft = static_cast<std::uint32_t>(got);
    doc_.blocksRead += 1;
    doc_.blockPos = 0;
    return true;
}

}  // namespace formats
