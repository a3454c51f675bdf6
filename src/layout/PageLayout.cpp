#include "layout/PageLayout.h"

#include "layout/Paginate.h"

namespace layout {

void PageLayout::BuildFonts(platform::FontMetrics& metrics) {
    fonts_ = layout::BuildFonts(settings_, metrics);
}

void PageLayout::ComputeGeometry(const platform::Rect& clientRect) {
    geometry_ = layout::ComputeGeometry(fonts_, clientRect, settings_);
}

void PageLayout::Paginate(std::span<char16_t> text) {
    layout::Paginate(pages_, text, geometry_, Rules(), settings_.SmartCR != 0);
}

void PageLayout::Relayout(std::span<char16_t> text, std::span<const std::uint32_t> noteOffsets) {
    Paginate(text);
    pages_.MarkNotes(noteOffsets);
}

}  // namespace layout
