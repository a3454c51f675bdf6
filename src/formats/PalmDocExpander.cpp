#include "formats/PalmDocExpander.h"

#include <cstring>

namespace formats {

void PalmDocExpander::Feed(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Step(bytes[i]);
}

std::uint64_t PalmDocExpander::FinishRecord() {
    HandOn(held_);
    const std::uint64_t expanded = expanded_;
    expanded_ = 0;
    literalsLeft_ = 0;
    pairLead_ = -1;
    return expanded;
}

void PalmDocExpander::Step(std::uint8_t byte) {
    if (literalsLeft_ > 0) {
        --literalsLeft_;
        Put(byte);
    } else if (pairLead_ >= 0) {
        const std::uint32_t pair = static_cast<std::uint32_t>(pairLead_) << 8 | byte;
        pairLead_ = -1;
        CopyBack(pair >> 3 & 0x7FF, (pair & 7) + 3);
    } else if (byte >= 0x01 && byte <= 0x08) {
        literalsLeft_ = byte;
    } else if (byte < 0x80) {
        Put(byte);
    } else if (byte < 0xC0) {
        pairLead_ = byte;
    } else {
        Put(0x20);
        Put(byte ^ 0x80);
    }
}

void PalmDocExpander::Put(std::uint8_t byte) {
    if (held_ == buffer_.size()) HandOn(held_ - kFarthestBack);
    buffer_[held_++] = byte;
    ++expanded_;
}

// A distance of 0, or one that reaches before the record's first byte, points at nothing
// the record wrote: the copy is dropped rather than filled with stale bytes.
void PalmDocExpander::CopyBack(std::uint32_t distance, std::uint32_t length) {
    if (distance == 0 || distance > expanded_) return;
    for (std::uint32_t k = 0; k < length; ++k) Put(buffer_[held_ - distance]);
}

// Hands on the first `count` held bytes and keeps the rest at the front.
void PalmDocExpander::HandOn(std::size_t count) {
    if (count == 0) return;
    out_.Take(buffer_.data(), count);
    std::memmove(buffer_.data(), buffer_.data() + count, held_ - count);
    held_ -= count;
}

}  // namespace formats
