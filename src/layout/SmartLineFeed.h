#pragma once
// Smart line feed: which hard line ends fall inside a sentence, judged by the Chinese,
// Japanese and ASCII punctuation sets of the reader.

#include <cstdint>
#include <span>

namespace layout {

// Units that set commaSeen when met as a token. Asked of every ideograph while smart line
// feed looks for a comma, hence inline.
inline bool IsCommaMark(char16_t unit) {
    switch (unit) {
        case u',':
        case 0xFE50:
        case 0xFE51:
        case 0xFF0C:
        case 0x3001:
        case 0x3008:
        case 0x300C:
        case 0x300E: return true;
        default: return false;
    }
}
// Units after which a line end is kept.
bool IsSentenceEnd(char16_t unit);
// Units whose presence shortly after a line end joins it.
bool IsLookAheadMark(char16_t unit);

// How far after a line end the look-ahead searches, in units.
inline constexpr std::uint32_t kLookAheadWindow = 20;

// Whether a look-ahead mark follows the line end at `cr` within the window, before another
// line end; inline codes are stepped over by their fixed widths.
bool LookAheadFindsMark(std::span<const char16_t> text, std::uint32_t cr);

// The decision for a line end at `cr` > 0 when smart line feed is on: true to join it.
bool ShouldJoinLine(std::span<const char16_t> text, std::uint32_t cr, bool commaSeen);

}  // namespace layout
