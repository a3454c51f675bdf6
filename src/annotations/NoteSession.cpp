/*
 * Tracks which note is shown by an optional index, empty while the note is not in the list. Saving
 * a new note fills the index, after which further saves rewrite that same note. Stepping saves
 * first and then moves the index.
 */
#include "annotations/NoteSession.h"

namespace annotations {

NoteSession::NoteSession(BookNotes& notes, std::u16string_view title, std::uint32_t chapter,
                         std::uint32_t position)
    : notes_(&notes), title_(title), chapter_(chapter), position_(position) {}

NoteSession::NoteSession(BookNotes& notes, std::uint32_t chapter, std::size_t index)
    : notes_(&notes), chapter_(chapter) {
    Show(index);
}

std::optional<NoteSession> NoteSession::ForPage(BookNotes& notes, std::uint32_t chapter,
                                                std::uint32_t pageStart) {
    const std::optional<std::size_t> index = notes.list().NoteForPage(chapter, pageStart);
    if (!index) return std::nullopt;
    return NoteSession(notes, chapter, *index);
}

void NoteSession::Show(std::size_t index) {
    index_ = index;
    content_ = notes_->Content(index);
}

bool NoteSession::Save(std::u16string_view text, bool modified) {
    // Emptied text leaves the stored note as it was.
    if (text.empty() || !modified) return false;
    content_ = text;
    if (index_) {
        notes_->Rewrite(*index_, text);
        return false;
    }
    index_ = notes_->Add(title_, chapter_, position_, text);
    storedNew_ = true;
    return true;
}

bool NoteSession::Step(int direction, std::u16string_view text, bool modified) {
    Save(text, modified);
    if (!index_) return false;
    // Counted after Save, which may just have added a note.
    const std::size_t count = notes_->list().size();
    // Testing for index 0 before subtracting keeps the unsigned index from wrapping. With 3 notes,
    // Next from index 2 stops here.
    if (direction < 0 ? *index_ < 1 : *index_ + 1 >= count) return false;
    Show(direction < 0 ? *index_ - 1 : *index_ + 1);
    return true;
}

bool NoteSession::Delete() {
    if (!index_) return false;
    const bool deleted = notes_->Delete(*index_, chapter_);
    // Cleared whatever the result, so Step and Delete no longer act on the old index.
    index_.reset();
    return deleted;
}

}  // namespace annotations
