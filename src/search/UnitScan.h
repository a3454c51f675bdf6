#pragma once
// The next offset of a text whose units pass a quick test, eight offsets at a time where
// the processor has 128-bit vectors. The tests are filters: what they let through, the
// caller checks unit by unit.

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "layout/InlineCodes.h"

namespace search {

// Passes a unit equal to `value` once ORed with `orMask`: with the mask 0x20 a capital's
// small letter passes too.
struct UnitTest {
    // The test for a pattern unit the search upper-cased.
    static UnitTest For(char16_t upper) {
        char16_t mask = upper >= u'A' && upper <= u'Z' ? 0x20 : 0;
        return {mask, static_cast<char16_t>(upper | mask)};
    }
    bool Passes(char16_t unit) const { return static_cast<char16_t>(unit | orMask) == value; }

    char16_t orMask;
    char16_t value;
};

// Offsets where a match may begin: the pattern's first unit there and its last unit
// `lastOffset` units further on.
class CandidateScan {
public:
    CandidateScan(const char16_t* units, std::size_t lastOffset, UnitTest first, UnitTest last)
        : units_(units), lastOffset_(lastOffset), first_(first), last_(last) {}

    bool Passes(std::size_t at) const {
        return first_.Passes(units_[at]) && last_.Passes(units_[at + lastOffset_]);
    }
#if defined(__SSE2__)
    __m128i Block(std::size_t at) const {
        return _mm_and_si128(Test(Load(units_ + at), first_), Test(Load(units_ + at + lastOffset_), last_));
    }
#endif

private:
#if defined(__SSE2__)
    static __m128i Load(const char16_t* units) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    }
    static __m128i Test(__m128i units, UnitTest test) {
        return _mm_cmpeq_epi16(_mm_or_si128(units, _mm_set1_epi16(static_cast<short>(test.orMask))),
                               _mm_set1_epi16(static_cast<short>(test.value)));
    }
#endif

    const char16_t* units_;
    std::size_t lastOffset_;
    UnitTest first_;
    UnitTest last_;
};

// Offsets where a code or a span end begins.
class CodeScan {
public:
    explicit CodeScan(const char16_t* units) : units_(units) {}

    bool Passes(std::size_t at) const {
        return units_[at] == layout::kCodeStart || units_[at] == layout::kSpanEnd;
    }
#if defined(__SSE2__)
    __m128i Block(std::size_t at) const {
        __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units_ + at));
        return _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(layout::kCodeStart)),
                            _mm_cmpeq_epi16(units, _mm_set1_epi16(layout::kSpanEnd)));
    }
#endif

private:
    const char16_t* units_;
};

// The first offset in [at, end) that `scan` passes, or end. Every offset below `end` must
// be one the scan may read at.
template <typename Scan>
std::size_t FirstPassing(const Scan& scan, std::size_t at, std::size_t end) {
#if defined(__SSE2__)
    for (; at + 8 <= end; at += 8) {
        if (int mask = _mm_movemask_epi8(scan.Block(at)))
            return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask))) / 2;
    }
#endif
    for (; at < end; ++at)
        if (scan.Passes(at)) return at;
    return end;
}

}  // namespace search
