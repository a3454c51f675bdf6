#include "formats/LzssExpander.h"

#include <algorithm>
#include <bit>

namespace formats {
namespace {

constexpr std::uint32_t kFlagMarker = 0xFF00;  // eight bits above the flags count them
constexpr std::ptrdiff_t kLongestGroup = 1 + 2 * lzss::kItemsPerFlag;
constexpr std::uint64_t kMostGroupOutput = lzss::kItemsPerFlag * lzss::kLongest;

std::size_t MatchFrom(std::uint8_t low, std::uint8_t high) {
    return low | std::size_t{high & 0xF0u} << 4;
}
std::size_t MatchLength(std::uint8_t high) { return (high & 0x0Fu) + lzss::kShortest; }

// Byte `at` of the output is the low (even) or high (odd) half of its unit. On a
// little-endian host that is the unit's own byte in memory, which may be written as such.
inline void Store(char16_t* units, std::uint64_t at, std::uint8_t byte) {
    if constexpr (std::endian::native == std::endian::little) {
        reinterpret_cast<unsigned char*>(units)[at] = byte;
    } else {
        char16_t& unit = units[at >> 1];
        unit = (at & 1) ? static_cast<char16_t>(unit | byte << 8) : char16_t{byte};
    }
}

}  // namespace

LzssExpander::LzssExpander(char16_t* units, std::uint64_t byteLimit)
    : units_(units), byteLimit_(byteLimit) {
    std::fill_n(window_.begin(), lzss::kFirstPosition, lzss::kFill);
}

bool LzssExpander::Feed(const std::uint8_t* bytes, std::size_t count) {
    const std::uint8_t* in = bytes;
    const std::uint8_t* end = bytes + count;
    while (in < end && !Full()) {
        in = ExpandGroups(in, end);
        if (in < end) Step(*in++);
    }
    return !Full();
}

// Whole groups while a flag byte is due and the group cannot run past the input or the
// output: the common case, taken without the stage bookkeeping of Step. The place in the
// output and the window is kept in locals, since stores of bytes may alias the members.
const std::uint8_t* LzssExpander::ExpandGroups(const std::uint8_t* in, const std::uint8_t* end) {
    if (stage_ != Stage::kItem || (flags_ >> 1 & 0x100) != 0) return in;
    std::uint64_t written = written_;
    std::size_t position = position_;
    std::uint8_t* window = window_.data();
    char16_t* units = units_;
    auto put = [&](std::uint8_t byte) {
        Store(units, written++, byte);
        window[position] = byte;
        position = (position + 1) & lzss::kWindowMask;
    };
    while (end - in >= kLongestGroup && byteLimit_ - written >= kMostGroupOutput) {
        std::uint32_t flags = *in++;
        for (std::size_t item = 0; item < lzss::kItemsPerFlag; ++item, flags >>= 1) {
            if (flags & 1) {
                put(*in++);
                continue;
            }
            const std::size_t from = MatchFrom(in[0], in[1]);
            const std::size_t length = MatchLength(in[1]);
            in += 2;
            for (std::size_t k = 0; k < length; ++k) put(window[(from + k) & lzss::kWindowMask]);
        }
    }
    written_ = written;
    position_ = position;
    flags_ = 0;
    return in;
}

void LzssExpander::Step(std::uint8_t byte) {
    if (stage_ == Stage::kItem) {
        flags_ >>= 1;
        stage_ = (flags_ & 0x100) == 0 ? Stage::kFlags
                 : (flags_ & 1)        ? Stage::kLiteral
                                       : Stage::kMatchLow;
    }
    switch (stage_) {
        case Stage::kFlags:
            flags_ = byte | kFlagMarker;
            stage_ = (flags_ & 1) ? Stage::kLiteral : Stage::kMatchLow;
            return;
        case Stage::kLiteral: Literal(byte); break;
        case Stage::kMatchLow:
            low_ = byte;
            stage_ = Stage::kMatchHigh;
            return;
        case Stage::kMatchHigh: Match(low_, byte); break;
        case Stage::kItem: break;
    }
    stage_ = Stage::kItem;
}

void LzssExpander::Literal(std::uint8_t byte) {
    Put(byte);
    window_[position_] = byte;
    position_ = (position_ + 1) & lzss::kWindowMask;
}

void LzssExpander::Match(std::uint8_t low, std::uint8_t high) {
    const std::size_t from = MatchFrom(low, high);
    const std::size_t length = MatchLength(high);
    for (std::size_t k = 0; k < length; ++k) Literal(window_[(from + k) & lzss::kWindowMask]);
}

void LzssExpander::Put(std::uint8_t byte) {
    if (!Full()) Store(units_, written_++, byte);
}

}  // namespace formats
