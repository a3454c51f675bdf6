#include "view/LineOrder.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <climits>

#include "layout/CellWidths.h"
#include "layout/UnicodeClasses.h"

namespace view {
namespace {

using layout::BidiClass;
using layout::TokenKind;

BidiClass BidiAt(std::span<const char16_t> text, std::size_t at) {
    const char16_t unit = text[at];
    if (layout::IsHighSurrogate(unit)) return layout::ClassOf(layout::CodePointAt(text, at)).bidi;
    return layout::ClassOfUnit(unit).bidi;
}

// What the bidi algorithm would move: letters from the right, Arabic digits (set at a
// level of their own even in a line from the left), and the codes of embeddings.
bool MovesUnderBidi(BidiClass c) {
    return layout::IsRightToLeft(c) || c == BidiClass::AN || layout::IsExplicitBidi(c);
}

bool HasTextThatMoves(std::span<const LineItem> items, std::span<const char16_t> text) {
    for (const LineItem& item : items) {
        if (!layout::IsTextToken(item.kind)) continue;
        const std::size_t end = std::min<std::size_t>(item.end, text.size());
        for (std::size_t at = item.start; at < end; ++at)
            if (MovesUnderBidi(BidiAt(text, at))) return true;
    }
    return false;
}

bool IsStrongOrDigit(BidiClass c) {
    return c == BidiClass::L || layout::IsRightToLeft(c) || c == BidiClass::EN ||
           c == BidiClass::AN;
}

// A picture is an object among the letters, a tab stop a segment separator, any other code
// that takes room a space.
char16_t StandIn(TokenKind kind) {
    if (kind == TokenKind::Picture) return u'\uFFFC';
    return kind == TokenKind::TabStop ? u'\t' : u' ';
}

}  // namespace

LineOrder::~LineOrder() {
    if (bidi_) ubidi_close(bidi_);
}

void LineOrder::Gather(std::span<const LineItem> items, std::span<const char16_t> text) {
    line_.clear();
    from_.clear();
    for (const LineItem& item : items) {
        from_.push_back(static_cast<std::uint32_t>(line_.size()));
        if (layout::IsTextToken(item.kind) && item.start < item.end && item.end <= text.size())
            line_.append(text.data() + item.start, item.end - item.start);
        else if (item.advance != 0)
            line_.push_back(StandIn(item.kind));
    }
    from_.push_back(static_cast<std::uint32_t>(line_.size()));
}

bool LineOrder::TokenLevels(std::span<const LineItem> items, std::uint8_t paragraphLevel) {
    UErrorCode status = U_ZERO_ERROR;
    if (!bidi_) bidi_ = ubidi_open();
    if (!bidi_) return false;
    ubidi_setPara(bidi_, reinterpret_cast<const UChar*>(line_.data()),
                  static_cast<std::int32_t>(line_.size()), paragraphLevel, nullptr, &status);
    const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(bidi_, &status) : nullptr;
    if (U_FAILURE(status) || !levels) return false;
    levels_.clear();
    std::uint8_t last = paragraphLevel;
    const std::span<const char16_t> line(line_.data(), line_.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::uint32_t from = from_[i];
        const std::uint32_t to = from_[i + 1];
        if (from != to) {
            std::uint32_t pick = from;
            while (pick < to && !IsStrongOrDigit(BidiAt(line, pick))) ++pick;
            last = levels[pick < to ? pick : from];
        }
        levels_.push_back(last);
    }
    return true;
}

void LineOrder::Arrange(std::span<LineItem> items, std::span<const char16_t> text,
                        bool rightToLeft, std::int32_t left, std::int32_t right) {
    if (items.empty() || (!rightToLeft && !HasTextThatMoves(items, text))) return;
    Gather(items, text);
    if (line_.empty() || line_.size() > INT32_MAX) return;
    if (!TokenLevels(items, rightToLeft ? 1 : 0)) return;
    visual_.resize(items.size());
    ubidi_reorderVisual(levels_.data(), static_cast<std::int32_t>(items.size()), visual_.data());
    std::int64_t total = 0;
    for (const LineItem& item : items) total += item.advance;
    std::int64_t x = rightToLeft ? std::max<std::int64_t>(left, right - total) : left;
    for (const std::int32_t logical : visual_) {
        LineItem& item = items[static_cast<std::size_t>(logical)];
        item.x = static_cast<std::int32_t>(x);
        x += item.advance;
    }
}

}  // namespace view
