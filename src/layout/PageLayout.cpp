#include "layout/PageLayout.h"

#include <algorithm>

#include "layout/Paginate.h"

#include <optional>
#include <vector>

namespace layout {

void PageLayout::BuildFonts(platform::FontMetrics& metrics) {
    fonts_ = layout::BuildFonts(settings_, metrics);
    platform::FontChoice upright = fonts_.mainFont;
    upright.rotated = false;  // turning a run does not change its advance
    runWidths_ = std::make_shared<RunWidths>(metrics, upright);
}

void PageLayout::ComputeGeometry(const platform::Rect& clientRect) {
    geometry_ = layout::ComputeGeometry(fonts_, clientRect, settings_, progression_);
}

void PageLayout::Paginate(std::span<char16_t> text) {
    CancelCounting();
    layout::Paginate(pages_, text, geometry_, Rules(), SmartLineFeed());
}

std::int32_t PageLayout::ScrollPosition() const {
    if (!NextPageToTheLeft(geometry_)) return pages_.currentPage();
    return std::max(0, pages_.pageCount() - 1 - pages_.currentPage());
}

void PageLayout::Relayout(std::span<char16_t> text, std::span<const std::uint32_t> noteOffsets) {
    Paginate(text);
    pages_.MarkNotes(noteOffsets);
}

namespace {

// Writes the units of `patch` back into `text` and empties it.
void PutBack(std::span<char16_t> text, TextPatch& patch) {
    if (patch.offset <= text.size()) {
        const std::size_t kept = std::min(patch.units.size(), text.size() - patch.offset);
        std::copy_n(patch.units.begin(), kept, text.begin() + patch.offset);
    }
    patch = {};
}

std::vector<std::uint32_t> NotesAfter(std::span<const std::uint32_t> noteOffsets,
                                      std::uint32_t offset) {
    std::vector<std::uint32_t> after;
    for (std::uint32_t note : noteOffsets)
        if (note > offset) after.push_back(note);
    return after;
}

}  // namespace

bool PageLayout::RelayoutAt(std::span<char16_t> text, std::span<const std::uint32_t> noteOffsets,
                            std::uint32_t offset, std::function<void()> onReady) {
    CancelCounting();
    if (onReady && text.size() > kLayOutAtOnceUnits && CopyPreview(text, offset)) {
        countedText_ = preview_.units();
        LayOutAheadOnly(noteOffsets, offset);
        if (counting_.Start(text, geometry_, Rules(), SmartLineFeed(), std::move(onReady))) return false;
        CancelCounting();
    }
    Relayout(text, noteOffsets);
    pages_.GoToOffset(offset);
    return true;
}

// The units from kPreviewBefore before `offset` to kPreviewAfter past it, at their places
// in room as long as the text; false when the room cannot be had, or the part does not
// hold what the pages from `offset` look back at (a line end came too far back).
bool PageLayout::CopyPreview(std::span<const char16_t> text, std::uint32_t offset) {
    const std::size_t at = std::min<std::size_t>(offset, text.size());
    const std::size_t from = at - std::min(at, kPreviewBefore);
    const std::size_t to = std::min(text.size(), at + kPreviewAfter);
    if (!PassLooksBackWithin(text, from, at) || !preview_.Reserve(text.size())) return false;
    std::copy(text.begin() + from, text.begin() + to, preview_.units().begin() + from);
    previewFrom_ = static_cast<std::uint32_t>(from);
    previewTo_ = static_cast<std::uint32_t>(to == text.size() ? to : to - std::min(to, kAheadUnits));
    return true;
}

bool PageLayout::PreviewHolds(std::uint32_t offset) const {
    return counting_.Pending() && offset >= previewFrom_ && offset <= previewTo_ &&
           PassLooksBackWithin(countedText_, previewFrom_, offset);
}

void PageLayout::LayOutPreview(std::span<char16_t> text, std::span<const std::uint32_t> noteOffsets,
                               std::uint32_t offset) {
    CancelCounting();
    countedText_ = text;
    previewing_ = true;
    LayOutAheadOnly(noteOffsets, offset);
}

void PageLayout::LayOutAhead(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset) {
    if (Counting()) LayOutAheadOnly(noteOffsets, offset);
}

// The pages ahead of `offset`, laid out in the text being counted, once its units the last
// pages ahead rewrote are put back. The units they can rewrite lie within the range their
// pass reads, which ahead_ covers unless a few pages hold more than it: pages read past it
// show as the pass leaves them.
void PageLayout::LayOutAheadOnly(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset) {
    PutBack(countedText_, ahead_);
    std::span<char16_t> text = countedText_;
    const std::uint32_t start = static_cast<std::uint32_t>(std::min<std::size_t>(offset, text.size()));
    const std::size_t reach = std::min<std::size_t>(text.size() - start, kAheadUnits);
    ahead_ = TextPatch{start, {text.begin() + start, text.begin() + start + reach}};
    const TokenRules rules = Rules();
    const bool smartCR = SmartLineFeed();
    layout::PaginateAhead(pages_, text.first(start + reach), geometry_, rules, smartCR,
                          PassStartAt(text, start, rules, smartCR), kPagesAhead);
    pages_.MarkNotes(NotesAfter(noteOffsets, start));
}

void PageLayout::CancelCounting() {
    counting_.Cancel();
    PutBack(countedText_, ahead_);
    countedText_ = {};
    previewing_ = false;
    preview_ = {};
}

bool PageLayout::TakeCountedPages(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset) {
    std::optional<PageTable> counted = counting_.Take();
    if (!counted) return false;
    countedText_ = {};
    ahead_ = {};
    preview_ = {};
    pages_ = std::move(*counted);
    pages_.MarkNotes(noteOffsets);
    pages_.GoToOffset(offset);
    return true;
}

}  // namespace layout
