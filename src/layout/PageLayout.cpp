#include "layout/PageLayout.h"

#include <algorithm>

#include "layout/Paginate.h"

namespace layout {

void PageLayout::BuildFonts(platform::FontMetrics& metrics) {
    fonts_ = layout::BuildFonts(settings_, metrics);
}

void PageLayout::ComputeGeometry(const platform::Rect& clientRect) {
    geometry_ = layout::ComputeGeometry(fonts_, clientRect, settings_);
}

void PageLayout::Paginate(std::span<char16_t> text) {
    layout::Paginate(pages_, text, geometry_, Rules(), settings_.SmartCR != 0 && smartLineFeedAllowed_);
}

std::int32_t PageLayout::ScrollPosition() const {
    if (geometry_.orientation == Orientation::Portrait) return pages_.currentPage();
    return std::max(0, pages_.pageCount() - 1 - pages_.currentPage());
}

void PageLayout::Relayout(std::span<char16_t> text, std::span<const std::uint32_t> noteOffsets) {
    Paginate(text);
    pages_.MarkNotes(noteOffsets);
}

}  // namespace layout
