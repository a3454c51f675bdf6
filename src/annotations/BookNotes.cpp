/*
 * Carries each edit of a note through the record list, the content stream the record names and the
 * page markers. Add and Rewrite store the content first and write the side file only when the
 * store took it; otherwise they report the book unsaved. Indexes are places in the list order, so
 * adding or deleting a note can shift those a caller holds.
 */
#include "annotations/BookNotes.h"

#include "annotations/NoteContent.h"

namespace annotations {

bool BookNotes::WriteSideFile() { return persist_ ? persist_() : book_.Commit(); }

std::u16string BookNotes::Content(std::size_t index) {
    if (index >= book_.notes.size()) return {};
    return LoadNoteContent(book_.store(), book_.notes[index].streamId());
}

std::size_t BookNotes::Add(std::u16string_view title, std::uint32_t chapter, std::uint32_t position,
                           std::u16string_view content) {
    const std::int32_t id = book_.notes.NewStreamId();
    const std::size_t index = book_.notes.InsertNote(NoteRecord::Make(title, chapter, position, id));
    // A refused content does not undo the insertion: the record stays in the list, the page is
    // still marked and the index is returned.
    if (StoreNoteContent(book_.store(), id, content))
        WriteSideFile();
    else
        book_.ReportUnsaved();
    layout_.SetNoteFlag(layout_.currentPage(), true);
    return index;
}

bool BookNotes::Rewrite(std::size_t index, std::u16string_view content) {
    if (index >= book_.notes.size()) return false;
    NoteRecord& record = book_.notes.records[index];
    // A record from a damaged file may name one of the store's own streams; the note gets
    // a stream of its own rather than overwrite that one.
    if (!IsNoteStream(record.streamId())) {
        record.SetStreamId(book_.notes.NewStreamId());
        book_.notes.changed = true;
    }
    if (!StoreNoteContent(book_.store(), record.streamId(), content)) {
        book_.ReportUnsaved();
        return false;
    }
    WriteSideFile();
    return true;
}

bool BookNotes::Delete(std::size_t index, std::uint32_t chapter) {
    NoteList& notes = book_.notes;
    if (index >= notes.size()) return false;
    // A copy, because the position is still needed after RemoveAt has taken the record out.
    const NoteRecord record = notes[index];
    if (IsNoteStream(record.streamId())) book_.store().DeleteStream(record.streamId());
    std::int32_t page = -1;
    if (record.chapter() == static_cast<std::uint16_t>(chapter)) {
        page = layout_.pages().FirstPageFrom(record.position());
        layout_.SetNoteFlag(page, false);
    }
    notes.RemoveAt(index);
    notes.cursor = -1;
    // Must follow RemoveAt, or the deleted note would itself be found here and its marker set
    // again.
    if (page >= 0 && notes.HasNoteAt(chapter, record.position())) layout_.SetNoteFlag(page, true);
    WriteSideFile();
    return true;
}

}  // namespace annotations
