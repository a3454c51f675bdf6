#include "layout/PageTable.h"

#include <algorithm>

namespace layout {
namespace {

// Ordinary books never reallocate the table while they are paginated.
constexpr std::size_t kInitialRows = 5000;

const PageEntry kNoRow{};

}  // namespace

PageTable::PageTable() { rows_.reserve(kInitialRows); }

std::int32_t PageTable::pageCount() const {
    // The last row is not counted, so until Finish runs the newest page begun stands in as the
    // sentinel.
    return rows_.empty() ? 0 : static_cast<std::int32_t>(rows_.size() - 1);
}

const PageEntry& PageTable::Row(std::int32_t page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= rows_.size()) return kNoRow;
    return rows_[static_cast<std::size_t>(page)];
}

std::uint32_t PageTable::PageStart(std::int32_t page) const {
    return page < pageCount() ? Row(page).start : 0;
}

std::uint32_t PageTable::PageEnd(std::int32_t page) const {
    return page < pageCount() ? Row(page + 1).start : 0;
}

void PageTable::GoToPage(std::int32_t page) {
    currentPage_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
}

void PageTable::GoToOffset(std::uint32_t offset) {
    // Walks back from the last page; an empty table starts at -1, which the max below turns into
    // 0.
    std::int32_t page = pageCount() - 1;
    while (page > 0 && rows_[static_cast<std::size_t>(page)].start > offset) --page;
    currentPage_ = std::max(0, page);
}

std::int32_t PageTable::Progress() const {
    // With 5 pages, page 2 gives 2 * 100 / 4 = 50; a single page would divide by zero.
    if (currentPage_ == 0 || pageCount() < 2) return 0;
    return std::min(100, static_cast<std::int32_t>(std::int64_t{currentPage_} * 100 /
                                                   (pageCount() - 1)));
}

void PageTable::MarkNotes(std::span<const std::uint32_t> noteOffsets) {
    auto note = noteOffsets.begin();
    // A page takes at most one note: with starts 0, 100 and 200, notes at 50 and 60 flag pages 1
    // and 2.
    for (std::int32_t page = 0; page < pageCount() && note != noteOffsets.end(); ++page) {
        PageEntry& row = rows_[static_cast<std::size_t>(page)];
        if (row.start < *note) continue;
        row.hasNote = true;
        ++note;
    }
}

std::int32_t PageTable::FirstPageFrom(std::uint32_t offset) const {
    for (std::int32_t page = 0; page < pageCount(); ++page)
        if (rows_[static_cast<std::size_t>(page)].start >= offset) return page;
    return -1;
}

void PageTable::SetHasNote(std::int32_t page, bool on) {
    if (page < 0 || page >= pageCount()) return;
    rows_[static_cast<std::size_t>(page)].hasNote = on;
}

void PageTable::Restart(const PageEntry& first) {
    rows_.clear();
    rows_.push_back(first);
    joined_.Clear();
    currentPage_ = 0;
}

void PageTable::Finish(const PageEntry& sentinel) { rows_.push_back(sentinel); }

}  // namespace layout
