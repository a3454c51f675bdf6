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

// A line end as smart line feed sees it, joined or not. An LF is no line end of its own: it
// is the second half of a CR LF, or the CR's twin in a file with LF line ends, which
// loading made a CR; either way it is stepped over.
inline bool IsLineEnd(char16_t unit) { return unit == 0x000D; }
inline constexpr char16_t kLineFeed = 0x000A;

// Whether a look-ahead mark follows the line end at `cr` within the window, before another
// line end; inline codes are stepped over by their fixed widths, LFs without counting.
bool LookAheadFindsMark(std::span<const char16_t> text, std::uint32_t cr);

// The decision for a line end at `cr` > 0 when smart line feed is on: true to join it. It
// reads only the text, never an earlier decision, so that laying the text out again joins
// exactly the same line ends. The line end of an empty line (a blank line between
// paragraphs) is never joined.
bool ShouldJoinLine(std::span<const char16_t> text, std::uint32_t cr, bool commaSeen);

}  // namespace layout
