#pragma once
// The layout of the open text for the main window, which owns one for the run: the fonts,
// the page geometry and the page table, kept consistent with each other. Every step reads
// the settings record given at construction, which must outlive the object.

#include <cstdint>
#include <span>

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
    // The geometry for a client rectangle, from the fonts of the last BuildFonts.
    void ComputeGeometry(const platform::Rect& clientRect);
    // The picture sizes of the open book (borrowed; null for a book without pictures).
    void SetPictures(const PictureCatalog* pictures) { pictures_ = pictures; }
    // Whether SmartCR may join the line ends of the open text: a markup book's line ends
    // all end paragraphs.
    void SetSmartLineFeed(bool allowed) { smartLineFeedAllowed_ = allowed; }

    // Pages `text` with the current geometry (see layout::Paginate); current page 0.
    void Paginate(std::span<char16_t> text);
    // Paginate, then flag the pages of the current chapter's notes (offsets in list order).
    void Relayout(std::span<char16_t> text, std::span<const std::uint32_t> noteOffsets);

    // A note's marker on `page`, between relayouts.
    void SetNoteFlag(std::int32_t page, bool on) { pages_.SetHasNote(page, on); }
    void GoToPage(std::int32_t page) { pages_.GoToPage(page); }
    void GoToOffset(std::uint32_t offset) { pages_.GoToOffset(offset); }
    std::int32_t Progress() const { return pages_.Progress(); }
    // Where the page scroll bar (range 0 .. pageCount − 1) stands for the current page: in
    // the rotated orientations the first page is at the bar's right end.
    std::int32_t ScrollPosition() const;

    // The tokenizer's rules for the passes over the current page.
    TokenRules Rules() const { return MakeTokenRules(geometry_, settings_, pictures_); }

    const settings::ReaderSettings& settings() const { return settings_; }
    const LayoutFonts& fonts() const { return fonts_; }
    const PageGeometry& geometry() const { return geometry_; }
    const PageTable& pages() const { return pages_; }
    std::int32_t pageCount() const { return pages_.pageCount(); }
    std::int32_t currentPage() const { return pages_.currentPage(); }

private:
    const settings::ReaderSettings& settings_;
    const PictureCatalog* pictures_ = nullptr;
    bool smartLineFeedAllowed_ = true;
    LayoutFonts fonts_;
    PageGeometry geometry_;
    PageTable pages_;
};

}  // namespace layout
