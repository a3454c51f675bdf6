#include "view/LineAlignment.h"

#include <algorithm>

namespace view {
namespace {

using layout::BlockAlign;
using layout::TokenKind;

bool TakesRoom(const LineItem& item) {
    return item.kind != TokenKind::Space && item.advance > 0;
}

// Where the line's last token that shows something ends; `left` for a line without one.
std::int32_t LineEnd(std::span<const LineItem> items, std::int32_t left) {
    std::int32_t end = left;
    for (const LineItem& item : items)
        if (TakesRoom(item)) end = std::max(end, item.x + item.advance);
    return end;
}

void Shift(std::span<LineItem> items, std::int32_t by) {
    for (LineItem& item : items) item.x += by;
}

// The spaces between the first and the last token that shows something share `slack`.
void Justify(std::span<LineItem> items, std::int32_t slack) {
    std::size_t first = items.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!TakesRoom(items[i])) continue;
        first = std::min(first, i);
        last = i;
    }
    std::int32_t gaps = 0;
    for (std::size_t i = first; i < last; ++i) gaps += items[i].kind == TokenKind::Space;
    if (gaps == 0) return;
    std::int32_t added = 0;
    std::int32_t seen = 0;
    for (std::size_t i = first; i <= last && i < items.size(); ++i) {
        items[i].x += added;
        if (items[i].kind != TokenKind::Space) continue;
        const std::int32_t share = slack * (seen + 1) / gaps - slack * seen / gaps;
        ++seen;
        items[i].advance += share;
        added += share;
    }
    for (std::size_t i = last + 1; i < items.size(); ++i) items[i].x += added;
}

}  // namespace

void AlignLine(std::span<LineItem> items, BlockAlign align, bool endsParagraph, std::int32_t left,
               std::int32_t right) {
    const std::int32_t slack = right - LineEnd(items, left);
    if (slack <= 0 || align == BlockAlign::Start) return;
    if (align == BlockAlign::End) return Shift(items, slack);
    if (align == BlockAlign::Center) return Shift(items, slack / 2);
    if (!endsParagraph) Justify(items, slack);
}

}  // namespace view
