#include "formats/LzssCompressor.h"

#include <algorithm>

namespace formats {
namespace {

constexpr unsigned kHashBits = 15;
// Enough to find nearly every match a 4096-byte window holds in text, at a bounded cost.
constexpr int kMostCandidates = 256;

std::uint32_t PrefixHash(const std::uint8_t* at) {
    const std::uint32_t prefix = std::uint32_t{at[0]} << 16 | std::uint32_t{at[1]} << 8 | at[2];
    return (prefix * 2654435761u) >> (32 - kHashBits);
}

std::size_t CommonLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t most) {
    std::size_t length = 0;
    while (length < most && a[length] == b[length]) ++length;
    return length;
}

}  // namespace

std::vector<std::uint8_t> LzssCompressor::Compress(std::span<const std::uint8_t> input) {
    input_ = input;
    heads_.assign(std::size_t{1} << kHashBits, -1);
    older_.fill(-1);
    out_.clear();
    out_.reserve(input.size() + input.size() / lzss::kItemsPerFlag + 1);
    items_ = lzss::kItemsPerFlag;
    for (std::size_t at = 0; at < input.size();) {
        const Match match = LongestMatch(at);
        if (match.length < lzss::kShortest) {
            PutLiteral(input[at]);
            Insert(at++);
            continue;
        }
        PutMatch(match);
        for (const std::size_t end = at + match.length; at < end;) Insert(at++);
    }
    return std::move(out_);
}

// The expander copies a match byte by byte through its window, so a match may overlap the
// bytes it produces and may reach back as far as the window is long.
LzssCompressor::Match LzssCompressor::LongestMatch(std::size_t at) const {
    Match best;
    if (input_.size() - at < lzss::kShortest) return best;
    const std::size_t most = std::min(lzss::kLongest, input_.size() - at);
    std::int32_t candidate = heads_[PrefixHash(&input_[at])];
    for (int tries = 0; candidate >= 0 && tries < kMostCandidates; ++tries) {
        const std::size_t from = static_cast<std::size_t>(candidate);
        if (at - from > lzss::kWindow) break;
        const std::size_t length = CommonLength(&input_[from], &input_[at], most);
        if (length > best.length) best = {length, from};
        if (length == most) break;
        const std::int32_t next = older_[from & lzss::kWindowMask];
        if (next >= candidate) break;  // a slot reused by a later position: the chain ends
        candidate = next;
    }
    return best;
}

void LzssCompressor::Insert(std::size_t at) {
    if (input_.size() - at < lzss::kShortest) return;
    std::int32_t& head = heads_[PrefixHash(&input_[at])];
    older_[at & lzss::kWindowMask] = head;
    head = static_cast<std::int32_t>(at);
}

void LzssCompressor::StartItem() {
    if (items_ < lzss::kItemsPerFlag) return;
    flagsAt_ = out_.size();
    out_.push_back(0);
    items_ = 0;
}

void LzssCompressor::PutLiteral(std::uint8_t byte) {
    StartItem();
    out_[flagsAt_] |= static_cast<std::uint8_t>(1u << items_++);
    out_.push_back(byte);
}

void LzssCompressor::PutMatch(const Match& match) {
    StartItem();
    ++items_;
    const std::size_t position = (lzss::kFirstPosition + match.from) & lzss::kWindowMask;
    out_.push_back(static_cast<std::uint8_t>(position));
    out_.push_back(
        static_cast<std::uint8_t>((position >> 4 & 0xF0) | (match.length - lzss::kShortest)));
}

}  // namespace formats
