#include "layout/PageLayout.h"

#include <algorithm>

#include "layout/Paginate.h"

#include <optional>
#include <vector>

namespace layout {

void PageLayout::BuildFonts(platform::FontMetrics& metrics) {
    fonts_ = layout::BuildFonts(settings_, metrics);
}

void PageLayout::ComputeGeometry(const platform::Rect& clientRect) {
    geometry_ = layout::ComputeGeometry(fonts_, clientRect, settings_);
}

void PageLayout::Paginate(std::span<char16_t> text) {
    CancelCounting();
    layout::Paginate(pages_, text, geometry_, Rules(), SmartLineFeed());
}

std::int32_t PageLayout::ScrollPosition() const {
    if (geometry_.orientation == Orientation::Portrait) return pages_.currentPage();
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
    if (onReady && text.size() > kLayOutAtOnceUnits) {
        countedText_ = text;
        LayOutAheadOnly(noteOffsets, offset);
        if (counting_.Start(text, ahead_, geometry_, Rules(), SmartLineFeed(),
                            std::move(onReady)))
            return false;
        CancelCounting();
    }
    Relayout(text, noteOffsets);
    pages_.GoToOffset(offset);
    return true;
}

void PageLayout::LayOutPreview(std::span<char16_t> text, std::span<const std::uint32_t> noteOffsets,
                               std::uint32_t offset) {
    CancelCounting();
    countedText_ = text;
    previewing_ = true;
    LayOutAheadOnly(noteOffsets, offset);
}

void PageLayout::LayOutAhead(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset) {
    if (!Counting()) return;
    if (!previewing_) counting_.WaitTextCopied();
    LayOutAheadOnly(noteOffsets, offset);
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
}

std::unique_ptr<char16_t[]> PageLayout::TakeCountedPages(std::span<const std::uint32_t> noteOffsets,
                                                         std::uint32_t offset) {
    std::optional<BackgroundPagination::Result> counted = counting_.Take();
    if (!counted) return nullptr;
    countedText_ = {};
    ahead_ = {};
    pages_ = std::move(counted->table);
    pages_.MarkNotes(noteOffsets);
    pages_.GoToOffset(offset);
    return std::move(counted->text);
}

}  // namespace layout
