#pragma once
// The open book's notes: their records as stored in stream 2, in ascending order of
// position (unsigned) whatever the chapter, and the rules for placing a new one, giving it
// a content stream and finding a page's note. Chapters compare by their 16 stored bits.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "annotations/NoteRecord.h"
#include "annotations/RecordList.h"

namespace annotations {

struct NoteList : RecordList<NoteRecord> {
    // The content stream for a new note: the count plus 10, or the next higher id that no
    // note uses.
    std::int32_t NewStreamId() const;
    // Inserts by the list order, before every note with the same position; the new index.
    std::size_t InsertNote(const NoteRecord& record);
    // The note a tap on the marker of the page starting at `pageStart` opens: the last in
    // the list of `chapter` whose position is not past the page start, given as the first
    // index that carries its content stream.
    std::optional<std::size_t> NoteForPage(std::uint32_t chapter, std::uint32_t pageStart) const;
    std::optional<std::size_t> IndexOfStream(std::int32_t id) const;
    bool HasNoteAt(std::uint32_t chapter, std::uint32_t position) const;
    // The positions of the notes of `chapter`, in list order, for the relayout's flags.
    std::vector<std::uint32_t> OffsetsOf(std::uint32_t chapter) const;

    std::int32_t cursor = -1;  // the relayout's note walk, -1 when none is in progress
};

}  // namespace annotations
