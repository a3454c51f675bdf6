/*
 * Decides from the surrounding text whether a hard line end falls inside a sentence.
 * ShouldJoinLine first looks at the unit before the line end, which can only veto the join, then
 * accepts a comma already seen, and scans ahead with LookAheadFindsMark last.
 */
#include "layout/SmartLineFeed.h"

#include <algorithm>
#include <array>

#include "layout/InlineCodes.h"

namespace layout {
namespace {

constexpr std::array<char16_t, 22> kSentenceEnds = {
    u'!',   u'/',   u'.',   u';',   u'"',   u')',   u']',   0xFE52, 0xFE54, 0xFE56, 0xFE57,
    0x3002, 0xFF1B, 0xFF01, 0xFF1F, 0xFE5A, 0xFE5C, 0xFE5E, 0x300D, 0x300F, 0x201D, 0x301E};
constexpr std::array<char16_t, 18> kLookAheadMarks = {
    u',',   u'.',   u'!',   u'?',   0xFF0C, 0x3001, 0x3002, 0xFF01, 0xFF1F,
    0xFE52, 0xFE56, 0xFE50, 0xFE54, 0xFE51, 0xFE02, 0xFE55, 0xFE30, 0x2026};

template <std::size_t N>
bool Holds(const std::array<char16_t, N>& set, char16_t unit) {
    return std::find(set.begin(), set.end(), unit) != set.end();
}

}  // namespace

bool IsSentenceEnd(char16_t unit) { return Holds(kSentenceEnds, unit); }
bool IsLookAheadMark(char16_t unit) { return Holds(kLookAheadMarks, unit); }

bool LookAheadFindsMark(std::span<const char16_t> text, std::uint32_t cr) {
    // With cr = 100 the scan covers units 101 to 120, cut at the text's end.
    std::size_t end = std::min<std::size_t>(std::size_t{cr} + 1 + kLookAheadWindow, text.size());
    for (std::size_t i = std::size_t{cr} + 1; i < end;) {
        char16_t unit = text[i];
        if (unit == kCodeStart) {
            i += kLookAheadCodeStartSkip;
        } else if (unit == kSpanEnd) {
            i += kLookAheadSpanEndSkip;
        } else {
            if (IsLookAheadMark(unit)) return true;
            if (IsLineEnd(unit)) return false;
            // Moves the end out by one, so an LF uses up none of the window.
            if (unit == kLineFeed) end = std::min(end + 1, text.size());
            ++i;
        }
    }
    return false;
}

bool ShouldJoinLine(std::span<const char16_t> text, std::uint32_t cr, bool commaSeen) {
    // In CR LF CR LF, stepping over the LF before the second CR exposes the first, so the blank
    // line is kept.
    std::uint32_t at = cr;
    while (at > 0 && text[at - 1] == kLineFeed) --at;
    if (at == 0) return false;
    char16_t before = text[at - 1];
    if (IsLineEnd(before)) return false;
    if (before <= kSpanEnd) return false;
    if (IsSentenceEnd(before)) return false;
    // Tested after the sentence ends, so a full stop before the line end outweighs an earlier
    // comma.
    if (commaSeen) return true;
    return LookAheadFindsMark(text, cr);
}

}  // namespace layout
