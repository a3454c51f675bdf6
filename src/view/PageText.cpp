#include "view/PageText.h"

#include <algorithm>

#include "layout/InlineCodes.h"
#include "view/SpreadPages.h"
#include "view/TokenBoxes.h"

namespace view {
namespace {

bool IsLineEnd(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

platform::Rect Around(platform::Rect a, const platform::Rect& b) {
    if (a.Width() == 0 && a.Height() == 0) return b;
    a.left = std::min(a.left, b.left);
    a.top = std::min(a.top, b.top);
    a.right = std::max(a.right, b.right);
    a.bottom = std::max(a.bottom, b.bottom);
    return a;
}

}  // namespace

PageText::PageText(const layout::PageLayout& layout, std::span<const char16_t> text) {
    const std::vector<ShownPage> shown = ShownPages(layout, layout.currentPage());
    if (shown.empty()) return;
    pageStart_ = std::min<std::size_t>(layout.pages().PageStart(shown.front().page), text.size());
    pageEnd_ = std::clamp<std::size_t>(layout.pages().PageEnd(shown.back().page), pageStart_,
                                       text.size());
    ReadUnits(layout, text);
    for (std::size_t i = 0; i < shown.size(); ++i)
        PlaceUnits(layout, text, shown[i].page, shown[i].shift, static_cast<std::int32_t>(i));
    FillUnplaced(layout.geometry().orientation == layout::Orientation::Portrait);
    GatherLinks();
}

void PageText::ReadUnits(const layout::PageLayout& layout, std::span<const char16_t> text) {
    layout::JoinedLineCursor joined(layout.pages().joined(), pageStart_);
    for (std::size_t i = pageStart_; i < pageEnd_;) {
        const char16_t unit = text[i];
        if (unit == 0) break;
        if (unit == layout::kCodeStart || unit == layout::kSpanEnd) {
            i += layout::CodeUnitsAt(text, i);
            continue;
        }
        units_.push_back(static_cast<std::uint32_t>(i));
        if (!IsLineEnd(unit)) {
            text_ += unit;
            ++i;
            continue;
        }
        text_ += joined.Joined(static_cast<std::uint32_t>(i)) ? u' ' : u'\n';
        i += unit == u'\r' && i + 1 < pageEnd_ && text[i + 1] == u'\n' ? 2 : 1;
    }
    boxes_.assign(text_.size(), {});
    lines_.assign(text_.size(), -1);
    linkStates_.assign(text_.size(), 0);
    toChapter_.assign(text_.size(), false);
    rightToLeft_.assign(text_.size(), false);
}

void PageText::PlaceUnits(const layout::PageLayout& layout, std::span<const char16_t> text,
                          std::int32_t page, std::int32_t shift, std::int32_t sheet) {
    const bool portrait = layout.geometry().orientation == layout::Orientation::Portrait;
    TokenBoxes tokens(layout, text, page);
    TokenBox token;
    std::vector<TokenBox> pieces;
    while (tokens.Next(token)) {
        tokens.Pieces(pieces);
        for (const TokenBox& piece : pieces) PlaceToken(piece, !token.hasParts, portrait, shift, sheet);
    }
}

// A run's cluster is one box for all its units; any other token shares its box out evenly
// along the line, one narrow character a unit.
void PageText::PlaceToken(const TokenBox& piece, bool split, bool portrait, std::int32_t shift,
                          std::int32_t sheet) {
    const std::int32_t first = IndexOf(piece.start);
    const std::int32_t last = IndexOf(piece.end);
    const std::int32_t count = std::max(1, last - first);
    const std::int32_t length = portrait ? piece.box.Width() : piece.box.Height();
    for (std::int32_t i = first; i < last; ++i) {
        platform::Rect box = piece.box;
        if (split) {
            const std::int32_t from = length * (i - first) / count;
            const std::int32_t to = length * (i - first + 1) / count;
            if (portrait) {
                box.left = piece.box.left + from;
                box.right = piece.box.left + to;
            } else {
                box.top = piece.box.top + from;
                box.bottom = piece.box.top + to;
            }
        }
        box.left += shift;
        box.right += shift;
        boxes_[i] = box;
        lines_[i] = (std::int64_t{sheet} << 32) + piece.lineOffset;
        linkStates_[i] = piece.linkState;
        toChapter_[i] = piece.linkToChapter;
        rightToLeft_[i] = piece.rightToLeft;
    }
}

// A unit the walk placed no token for (a line end, a tab) stands, taking no room, at the end
// of the unit before it along its line, on that unit's line.
void PageText::FillUnplaced(bool portrait) {
    std::int64_t line = 0;
    platform::Rect at;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (lines_[i] >= 0) {
            line = lines_[i];
            at = boxes_[i];
            continue;
        }
        lines_[i] = line;
        rightToLeft_[i] = i > 0 && rightToLeft_[i - 1];
        boxes_[i] = portrait ? platform::Rect{at.right, at.top, at.right, at.bottom}
                             : platform::Rect{at.left, at.bottom, at.right, at.bottom};
    }
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (i == 0 || lines_[i] != lines_[i - 1]) lineStarts_.push_back(static_cast<std::int32_t>(i));
}

void PageText::GatherLinks() {
    for (std::int32_t i = 0; i < size();) {
        const std::int32_t state = linkStates_[i];
        if (state == 0) {
            ++i;
            continue;
        }
        PageLink link{{i, i}, state, toChapter_[i], {}};
        for (; i < size() && linkStates_[i] == state; ++i) link.box = Around(link.box, boxes_[i]);
        link.span.end = i;
        links_.push_back(link);
    }
}

std::uint32_t PageText::UnitOf(std::int32_t index) const {
    if (index < 0) return pageStart_;
    if (index >= size()) return pageEnd_;
    return units_[index];
}

std::int32_t PageText::IndexOf(std::uint32_t unit) const {
    return static_cast<std::int32_t>(std::lower_bound(units_.begin(), units_.end(), unit) -
                                     units_.begin());
}

platform::Rect PageText::Box(std::int32_t index) const {
    if (index < 0 || index >= size()) return {};
    return boxes_[index];
}

std::int32_t PageText::IndexAt(std::int32_t x, std::int32_t y) const {
    for (std::int32_t i = 0; i < size(); ++i)
        if (boxes_[i].Contains(x, y)) return i;
    return -1;
}

bool PageText::RightToLeftAt(std::int32_t index) const {
    return index >= 0 && index < size() && rightToLeft_[index];
}

TextSpan PageText::LineAt(std::int32_t index) const {
    if (lineStarts_.empty()) return {};
    index = std::clamp(index, 0, size() - 1);
    auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), index);
    const std::int32_t start = *(after - 1);
    return {start, after == lineStarts_.end() ? size() : *after};
}

}  // namespace view
