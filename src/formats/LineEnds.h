#pragma once
// The line ends of a long text, found 64 units at a time where the processor has 128-bit
// vectors: a pass over a whole book that costs little more than reading it.

#include <bit>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "layout/InlineCodes.h"

namespace formats {

// The loader's text ends its lines with CR, an LF after it being part of the same line end
// (a lone LF became CR). Smart line feed joins lines only later, at pagination.
inline bool IsLineEnd(char16_t unit) { return unit == layout::kCarriageReturn; }

namespace line_ends_detail {

#if defined(__SSE2__)
// One bit a unit for the 16 line ends among the units at `units`.
inline std::uint32_t LineEndBits(const char16_t* units) {
    const __m128i cr = _mm_set1_epi16(static_cast<short>(layout::kCarriageReturn));
    auto ends = [&](const char16_t* at) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), cr);
    };
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(ends(units), ends(units + 8))));
}
#endif

// The set bits of `mask`. Without the processor's own instruction std::popcount is a call
// into the compiler's library, which would cost more than the rest of the scan.
inline int BitCount(std::uint64_t mask) {
#if defined(__POPCNT__)
    return std::popcount(mask);
#else
    mask -= (mask >> 1) & 0x5555555555555555u;
    mask = (mask & 0x3333333333333333u) + ((mask >> 2) & 0x3333333333333333u);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((mask * 0x0101010101010101u) >> 56);
#endif
}

}  // namespace line_ends_detail

// Calls onLineEnd(offset) for every line end of `text`, in order. The offsets are first
// gathered a batch at a time without a branch on whether a block holds a line end, which
// is as good as random in prose and would be mispredicted at every other line.
template <typename OnLineEnd>
void ForEachLineEnd(std::u16string_view text, OnLineEnd&& onLineEnd) {
    const char16_t* units = text.data();
    std::size_t at = 0;
#if defined(__SSE2__)
    constexpr std::size_t kBatch = 256;
    std::size_t ends[kBatch + 64];
    std::size_t count = 0;
    for (; at + 64 <= text.size(); at += 64) {
        std::uint64_t mask = 0;
        for (std::size_t part = 0; part < 4; ++part)
            mask |= std::uint64_t{line_ends_detail::LineEndBits(units + at + 16 * part)} << (16 * part);
        const int bits = line_ends_detail::BitCount(mask);
        ends[count] = at + static_cast<std::size_t>(std::countr_zero(mask));  // not counted when empty
        for (int bit = 1; bit < bits; ++bit) {
            mask &= mask - 1;
            ends[count + bit] = at + static_cast<std::size_t>(std::countr_zero(mask));
        }
        count += static_cast<std::size_t>(bits);
        if (count < kBatch) continue;
        for (std::size_t i = 0; i < count; ++i) onLineEnd(ends[i]);
        count = 0;
    }
    for (std::size_t i = 0; i < count; ++i) onLineEnd(ends[i]);
#endif
    for (; at < text.size(); ++at)
        if (IsLineEnd(units[at])) onLineEnd(at);
}

}  // namespace formats
