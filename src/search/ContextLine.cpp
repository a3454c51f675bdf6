#include "search/ContextLine.h"

#include "layout/InlineCodes.h"
#include "search/Barrier.h"

namespace search {
namespace {

constexpr int kLineWidth = 30;

int WidthOf(char16_t unit) { return unit > 0x00A0 ? 2 : 1; }

// Where the text's lines end, the line shows this, once for a CR LF pair.
constexpr char16_t kLineEndMark = u'\u21B5';

bool IsLineEnd(char16_t unit) { return unit == layout::kCarriageReturn || unit == u'\n'; }

bool EndsWithSeparator(const std::u16string& line, std::span<const char16_t> text, std::size_t i) {
    return !line.empty() && line.back() == kLineEndMark && i > 0 && text[i - 1] == layout::kCarriageReturn &&
           text[i] == u'\n';
}

}  // namespace

std::u16string ContextLine(std::span<const char16_t> text, std::uint32_t hit) {
    std::u16string line;
    int width = 0;
    std::size_t barrierLeft = 0;  // units of the current barrier still to pass
    for (std::size_t i = hit; i < text.size() && width < kLineWidth; ++i) {
        char16_t unit = text[i];
        width += WidthOf(unit);
        if (barrierLeft == 0) barrierLeft = BarrierLength(unit);
        if (barrierLeft > 0) {
            --barrierLeft;
            continue;
        }
        if (unit > layout::kCarriageReturn) {
            line.push_back(unit);
        } else if (IsLineEnd(unit) && !EndsWithSeparator(line, text, i)) {
            line.push_back(kLineEndMark);
        }
    }
    return line;
}

}  // namespace search
