#pragma once
// Where each page of the open text begins, with the colour and link state in force there,
// which line ends the pass that made the table joined, and which page is on screen.

#include <cstdint>
#include <span>
#include <vector>

#include "layout/JoinedLines.h"
#include "layout/StyleCodes.h"
#include "platform/ColorRef.h"

namespace layout {

struct PageEntry {
    // The handheld kept 16 bits here, which lost links to name tags from 32767 on at a
    // page boundary; the full value costs nothing.
    std::int32_t linkState = 0;
    platform::ColorRef textColor = 0;
    bool hasNote = false;     // the page carries an ink-note marker
    std::uint32_t start = 0;  // offset of the page's first unit
    StyleState style;         // the style codes in force at the start
};

class PageTable {
public:
    PageTable();

    // Rows 0 .. pageCount(): one per page and a sentinel whose start is the text length.
    // Empty until the first pagination.
    std::span<const PageEntry> rows() const { return rows_; }
    std::int32_t pageCount() const;
    std::int32_t currentPage() const { return currentPage_; }
    // Page `page` covers [start, end); both are 0 for a page the table does not hold.
    std::uint32_t PageStart(std::int32_t page) const;
    std::uint32_t PageEnd(std::int32_t page) const;
    const PageEntry& Row(std::int32_t page) const;
    // The line ends the pass joined, as far as its pages reach.
    const JoinedLines& joined() const { return joined_; }

    // 0 below 0, else at most the last page.
    void GoToPage(std::int32_t page);
    // The last page whose start is at or before `offset`.
    void GoToOffset(std::uint32_t offset);
    // Percentage shown in the page box: 0 on the first page.
    std::int32_t Progress() const;
    // Flags the pages of the notes at `noteOffsets` (the current chapter's, in list order):
    // each note flags the first page from the one after the last flagged whose start is at
    // or after the note's offset.
    void MarkNotes(std::span<const std::uint32_t> noteOffsets);
    // The first page whose start is at or after `offset` (unsigned), -1 when none is.
    std::int32_t FirstPageFrom(std::uint32_t offset) const;
    // Sets or clears the note flag of `page`; a page the table does not hold is ignored.
    void SetHasNote(std::int32_t page, bool on);

    // Pagination's writes: the first row (which empties the record of joined line ends),
    // each further page and each joined line end, then the sentinel.
    void Restart(const PageEntry& first);
    void AddPage(const PageEntry& row) { rows_.push_back(row); }
    JoinedLines& JoinedRecord() { return joined_; }
    void Finish(const PageEntry& sentinel);

private:
    std::vector<PageEntry> rows_;
    JoinedLines joined_;
    std::int32_t currentPage_ = 0;
};

}  // namespace layout
