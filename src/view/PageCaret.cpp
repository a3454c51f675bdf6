#include "view/PageCaret.h"

#include <algorithm>

namespace view {
namespace {

// The caret stands on a unit: the last of a line is its last unit (its line feed, if any).
std::int32_t LineLast(const TextSpan& line) { return std::max(line.start, line.end - 1); }

CaretMove AlongLines(const PageText& page, std::int32_t caret, int direction) {
    const TextSpan line = page.LineAt(caret);
    const std::int32_t column = caret - line.start;
    if (direction > 0 && line.end >= page.size()) return {0, 1};
    if (direction < 0 && line.start == 0) return {0, -1};
    const TextSpan next = page.LineAt(direction > 0 ? line.end : line.start - 1);
    return {std::min(next.start + column, LineLast(next)), 0};
}

}  // namespace

CaretMove MoveCaret(const PageText& page, std::int32_t caret, CaretStep step) {
    caret = std::clamp(caret, 0, page.size());
    switch (step) {
        case CaretStep::NextCharacter:
            return caret + 1 >= page.size() ? CaretMove{0, 1} : CaretMove{caret + 1, 0};
        case CaretStep::PreviousCharacter:
            return caret == 0 ? CaretMove{0, -1} : CaretMove{caret - 1, 0};
        case CaretStep::NextLine: return AlongLines(page, caret, 1);
        case CaretStep::PreviousLine: return AlongLines(page, caret, -1);
        case CaretStep::LineStart: return {page.LineAt(caret).start, 0};
        case CaretStep::LineEnd: return {LineLast(page.LineAt(caret)), 0};
    }
    return {caret, 0};
}

}  // namespace view
