#pragma once
// The page on screen (in a spread, both pages, in reading order) as a screen reader reads
// it: its visible text (inline codes dropped, a
// line end smart line feed joined read as a space, a kept one as a line feed), and for each
// unit of that text the book unit it stands for, its box on screen and its line, placed by
// the same walk as the painters, so that what is read is what is shown. The links of the
// page are spans of that text.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "layout/PageLayout.h"
#include "platform/Rect.h"

namespace view {

struct TokenBox;

// Indices count units of PageText::text(), spans are [start, end).
struct TextSpan {
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool operator==(const TextSpan&) const = default;
};

struct PageLink {
    TextSpan span;
    std::int32_t linkState = 0;  // the link's argument + 1
    bool toChapter = false;      // a chapter link, else a name-tag link
    platform::Rect box;          // around every unit of the span
};

class PageText {
public:
    PageText() = default;  // no page
    // The current page of `layout` over `text`, with the page beside it in a spread; nothing
    // is kept of either.
    PageText(const layout::PageLayout& layout, std::span<const char16_t> text);

    const std::u16string& text() const { return text_; }
    std::int32_t size() const { return static_cast<std::int32_t>(text_.size()); }
    std::uint32_t pageStart() const { return pageStart_; }
    std::uint32_t pageEnd() const { return pageEnd_; }

    // The book unit that text unit `index` stands for; the page's end from size() on (and
    // the page's start below 0).
    std::uint32_t UnitOf(std::int32_t index) const;
    // The text unit standing for book unit `unit`, or the first after it (size() past the
    // last); 0 before the page.
    std::int32_t IndexOf(std::uint32_t unit) const;
    // The unit's box on screen, in logical pixels of the page; a unit that takes no room
    // (a line end, a tab) has an empty box where it stands. Empty outside the text.
    platform::Rect Box(std::int32_t index) const;
    // The text unit whose box holds the point, -1 for none.
    std::int32_t IndexAt(std::int32_t x, std::int32_t y) const;
    // The line of the page that holds text unit `index` (clamped into the text): its units.
    TextSpan LineAt(std::int32_t index) const;
    // The paragraph of that line runs right to left (never in vertical writing).
    bool RightToLeftAt(std::int32_t index) const;
    std::int32_t lineCount() const { return static_cast<std::int32_t>(lineStarts_.size()); }
    std::span<const PageLink> links() const { return links_; }

private:
    void ReadUnits(const layout::PageLayout& layout, std::span<const char16_t> text);
    // The units of shown page `page`, `shift` pixels right of the geometry's page; its lines
    // are told from those of the pages before it by `sheet`, its place among them.
    void PlaceUnits(const layout::PageLayout& layout, std::span<const char16_t> text,
                    std::int32_t page, std::int32_t shift, std::int32_t sheet);
    void PlaceToken(const TokenBox& piece, bool split, bool portrait, std::int32_t shift,
                    std::int32_t sheet);
    void FillUnplaced(bool portrait);
    void GatherLinks();

    std::u16string text_;
    std::vector<std::uint32_t> units_;  // per text unit, its first book unit
    std::vector<platform::Rect> boxes_;
    // Per text unit, its line: the line offset, and the shown page's place in its top bits;
    // -1 until placed.
    std::vector<std::int64_t> lines_;
    std::vector<std::int32_t> linkStates_;
    std::vector<bool> toChapter_;
    std::vector<std::int32_t> lineStarts_;  // the first text unit of each line
    std::vector<bool> rightToLeft_;         // per text unit, of its line
    std::vector<PageLink> links_;
    std::uint32_t pageStart_ = 0;
    std::uint32_t pageEnd_ = 0;
};

}  // namespace view
