/*
 * Takes the start of the chapter as SelectedText returns it, splits it at line ends, and returns
 * the first line that still has text after trimming.
 */
#include "view/ChapterTitle.h"

#include <algorithm>

#include "view/SelectedText.h"

namespace view {
namespace {

// A chapter's heading sits at its start; a chapter without line ends yields no title.
constexpr std::uint32_t kLookedAt = 4000;

bool IsBlank(char16_t unit) {
    // Besides space and tab: the ideographic space, the no-break space and the byte order mark.
    return unit == u' ' || unit == u'\t' || unit == 0x3000 || unit == 0xA0 || unit == 0xFEFF;
}

bool IsLineEnd(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

std::u16string Trimmed(std::u16string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return std::u16string(line);
}

}  // namespace

std::u16string ChapterTitle(std::span<const char16_t> chapter, std::size_t maxUnits) {
    const std::u16string text = SelectedText(chapter, 0, kLookedAt);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsLineEnd(text[end])) ++end;
        std::u16string line = Trimmed(std::u16string_view(text).substr(start, end - start));
        if (!line.empty()) {
            if (line.size() > maxUnits) {
                std::size_t cut = maxUnits;
                // With maxUnits 80, a line of 100 units is cut to 80, or to 79 if the 80th is a
                // high surrogate whose partner would be lost. The ellipsis comes on top, so the
                // result may hold 81 units.
                if (cut > 0 && line[cut - 1] >= 0xD800 && line[cut - 1] <= 0xDBFF) --cut;
                line.resize(cut);
                line += u'\u2026';
            }
            return line;
        }
        // Steps over one line end; the empty line this finds between CR and LF is skipped like any
        // blank one.
        start = end + 1;
    }
    return {};
}

}  // namespace view
