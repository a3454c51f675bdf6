#pragma once
// The layout of the open text for the main window, which owns one for the run: the fonts,
// the page geometry and the page table, kept consistent with each other. Every step reads
// the settings record given at construction, which must outlive the object.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "layout/BackgroundPagination.h"
#include "layout/LayoutFonts.h"
#include "layout/PageGeometry.h"
#include "layout/PageTable.h"
#include "layout/PictureCatalog.h"
#include "layout/TokenRules.h"
#include "platform/FontMetrics.h"
#include "platform/Rect.h"
#include "settings/ReaderSettings.h"

namespace layout {

class PageLayout {
public:
    explicit PageLayout(const settings::ReaderSettings& settings) : settings_(settings) {}

    // The fonts from FontName, FontSize and Display, measured with `metrics`.
    void BuildFonts(platform::FontMetrics& metrics);
    // The geometry for a client rectangle, from the fonts of the last BuildFonts and the
    // page progression last set.
    void ComputeGeometry(const platform::Rect& clientRect);
    void SetPageProgression(PageProgression progression) { progression_ = progression; }
    // How the pages take the area, from the next ComputeGeometry on.
    void SetPageShape(PageShape shape) { shape_ = shape; }
    // Pages on screen at once: 2 in a spread, whose first page has an even number.
    std::int32_t PagesShown() const { return geometry_.spreadShift != 0 ? 2 : 1; }
    // The picture sizes of the open book (borrowed; null for a book without pictures).
    void SetPictures(const PictureCatalog* pictures) { pictures_ = pictures; }
    // Whether SmartCR may join the line ends of the open text: a markup book's line ends
    // all end paragraphs.
    void SetSmartLineFeed(bool allowed) { smartLineFeedAllowed_ = allowed; }
    // How the open text's characters are given their widths (the legacy rule by default);
    // a change takes effect at the next pagination.
    void SetWidthRules(const WidthRules& widths) { widths_ = widths; }
    const WidthRules& widthRules() const { return widths_; }
    // The passes set proportional text in shaped runs: unicode rules, and fonts measured.
    bool ShapedRuns() const { return widths_.unicode && runWidths_ != nullptr; }

    // Pages `text` with the current geometry (see layout::Paginate); current page 0. The
    // text is only read: a relayout for other settings lays out the same units.
    void Paginate(std::span<const char16_t> text);
    // Paginate, then flag the pages of the current chapter's notes (offsets in list order).
    void Relayout(std::span<const char16_t> text, std::span<const std::uint32_t> noteOffsets);

    // Texts of up to this many units are laid out at once: a few milliseconds.
    static constexpr std::size_t kLayOutAtOnceUnits = 1000000;
    // How many pages from the reading place are laid out while the rest are counted.
    static constexpr std::int32_t kPagesAhead = 8;
    // Relayout, then the page at `offset` current; true. A longer text, when `onReady` is
    // given, gets only the pages from `offset` laid out now, as if a page began there, and
    // the whole table counted on a thread: false, and `onReady` runs on that thread when
    // TakeCountedPages has the table. Until then the thread reads `text`, which stays alive
    // and unchanged (the pages ahead read it meanwhile too). For a book without pictures
    // only: the thread does not take the catalog along.
    bool RelayoutAt(std::span<const char16_t> text, std::span<const std::uint32_t> noteOffsets,
                    std::uint32_t offset, std::function<void()> onReady);
    // The pages from `offset` laid out ahead over `text`, of which only the part the pages
    // reach need be in place (a book still being loaded): no table is counted until the
    // whole text comes with RelayoutAt, and until then `text` stays alive and unchanged.
    void LayOutPreview(std::span<const char16_t> text, std::span<const std::uint32_t> noteOffsets,
                       std::uint32_t offset);
    // Pages are being counted, or previewed: the table holds only the pages laid out ahead.
    bool Counting() const { return previewing_ || counting_.Pending(); }
    // While counting a text of RelayoutAt: whether the pages from `offset` can be laid out
    // ahead, which they can from any place of the text.
    bool PreviewHolds(std::uint32_t offset) const;
    // While counting: the pages from `offset` laid out ahead instead (a place PreviewHolds,
    // or one the text given LayOutPreview holds).
    void LayOutAhead(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset);
    // The counted table in place of the pages laid out ahead, its notes flagged and the page
    // at `offset` current; false when no table is ready.
    bool TakeCountedPages(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset);
    // Drops the count in progress, to be called before the text being counted is replaced
    // or freed.
    void CancelCounting();

    // A note's marker on `page`, between relayouts.
    void SetNoteFlag(std::int32_t page, bool on) { pages_.SetHasNote(page, on); }
    // In a spread the page current is the first of the pair that holds the page asked for.
    void GoToPage(std::int32_t page);
    void GoToOffset(std::uint32_t offset);
    std::int32_t Progress() const { return pages_.Progress(); }
    // Where the page scroll bar (range 0 .. pageCount − 1) stands for the current page:
    // where the next page is to the left, the first page is at the bar's right end.
    std::int32_t ScrollPosition() const;

    // The tokenizer's rules for the passes over the current page.
    TokenRules Rules() const {
        return MakeTokenRules(geometry_, settings_, pictures_, widths_, runWidths_);
    }

    const settings::ReaderSettings& settings() const { return settings_; }
    const LayoutFonts& fonts() const { return fonts_; }
    const PageGeometry& geometry() const { return geometry_; }
    const PageTable& pages() const { return pages_; }
    std::int32_t pageCount() const { return pages_.pageCount(); }
    std::int32_t currentPage() const { return pages_.currentPage(); }

    // Units from the reading place that the pages laid out ahead may read: far more than
    // kPagesAhead pages of any ordinary book hold.
    static constexpr std::size_t kAheadUnits = 1 << 18;

private:
    void StartPair() { pages_.GoToPage(pages_.currentPage() / PagesShown() * PagesShown()); }
    void LayOutAheadOnly(std::span<const std::uint32_t> noteOffsets, std::uint32_t offset);
    bool SmartLineFeed() const { return settings_.SmartCR != 0 && smartLineFeedAllowed_; }

    const settings::ReaderSettings& settings_;
    const PictureCatalog* pictures_ = nullptr;
    bool smartLineFeedAllowed_ = true;
    WidthRules widths_;
    PageProgression progression_ = PageProgression::LeftToRight;
    PageShape shape_;
    LayoutFonts fonts_;
    // The widths of runs in the main font; a pass on another thread keeps its own hold.
    std::shared_ptr<RunWidths> runWidths_;
    PageGeometry geometry_;
    PageTable pages_;

    BackgroundPagination counting_;
    // While counting or previewing: the text the pages ahead are laid out over.
    std::span<const char16_t> countedText_;
    bool previewing_ = false;
};

}  // namespace layout
