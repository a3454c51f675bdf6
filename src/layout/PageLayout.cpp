#include "layout/PageLayout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "layout/Paginate.h"

namespace layout {

void PageLayout::BuildFonts(platform::FontMetrics& metrics) {
    fonts_ = layout::BuildFonts(settings_, metrics);
    platform::FontChoice upright = fonts_.mainFont;
    upright.rotated = false;  // turning a run does not change its advance
    runWidths_ = std::make_shared<RunWidths>(metrics, upright);
}

void PageLayout::ComputeGeometry(const platform::Rect& clientRect) {
    geometry_ = layout::ComputeGeometry(fonts_, clientRect, settings_, progression_, shape_);
}

void PageLayout::GoToPage(std::int32_t page) {
    pages_.GoToPage(page);
    StartPair();
}

void PageLayout::GoToOffset(std::uint32_t offset) {
    pages_.GoToOffset(offset);
    StartPair();
}

void PageLayout::Paginate(std::span<const char16_t> text) {
    CancelCounting();
    layout::Paginate(pages_, text, geometry_, Rules(), SmartLineFeed());
}

std::int32_t PageLayout::ScrollPosition() const {
    if (!NextPageToTheLeft(geometry_)) return pages_.currentPage();
    return std::max(0, pages_.pageCount() - 1 - pages_.currentPage());
}

void PageLayout::Relayout(std::span<const char16_t> text, std::span<const std::uint32_t> noteOffsets) {
    Paginate(text);
    pages_.MarkNotes(noteOffsets);
}

namespace {

std::vector<std::uint32_t> NotesAfter(std::span<const std::uint32_t> noteOffsets,
                                      std::uint32_t offset) {
    std::vector<std::uint32_t> after;
    for (std::uint32_t note : noteOffsets)
        if (note > offset) after.push_back(note);
    return after;
}

}  // namespace

bool PageLayout::RelayoutAt(std::span<const char16_t> text, std::span<const std::uint32_t> noteOffsets,
                            std::uint32_t offset, std::function<void()> onReady) {
    CancelCounting();
    if (onReady && text.size() > kLayOutAtOnceUnits) {
        countedText_ = text;
        LayOutAheadOnly(noteOffsets, offset);
        if (counting_.Start(text, geometry_, Rules(), SmartLineFeed(), std::move(onReady))) return false;
        CancelCounting();
    }
    Relayout(text, noteOffsets);
    GoToOffset(offset);
    return true;
}

bool PageLayout::PreviewHolds(std::uint32_t offset) const {
    return counting_.Pending() && offset <= countedText_.size();
}

void PageLayout::LayOutPreview(std::span<const char16_t> text, std::span<const std::uint32_t> noteOffsets,
                               std::uint32_t offset) {
    CancelCounting();
    countedText_ = text;
    previewing_ = true;
    LayOutAheadOnly(noteOffsets, offset);
}

void PageLayout::LayOutAhead(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset) {
    if (Counting()) LayOutAheadOnly(noteOffsets, offset);
}

// The pages ahead of `offset` in the text being counted, which read no further than
// kAheadUnits past it.
void PageLayout::LayOutAheadOnly(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset) {
    const std::span<const char16_t> text = countedText_;
    const std::uint32_t start = static_cast<std::uint32_t>(std::min<std::size_t>(offset, text.size()));
    const std::size_t reach = std::min<std::size_t>(text.size() - start, kAheadUnits);
    const TokenRules rules = Rules();
    const bool smartCR = SmartLineFeed();
    layout::PaginateAhead(pages_, text.first(start + reach), geometry_, rules, smartCR,
                          PassStartAt(text, start, rules, smartCR), kPagesAhead);
    pages_.MarkNotes(NotesAfter(noteOffsets, start));
}

void PageLayout::CancelCounting() {
    counting_.Cancel();
    countedText_ = {};
    previewing_ = false;
}

bool PageLayout::TakeCountedPages(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset) {
    std::optional<PageTable> counted = counting_.Take();
    if (!counted) return false;
    countedText_ = {};
    pages_ = std::move(*counted);
    pages_.MarkNotes(noteOffsets);
    GoToOffset(offset);
    return true;
}

}  // namespace layout
