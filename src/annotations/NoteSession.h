#pragma once
// What the note window does with the notes, without the window: the note shown (a new one,
// or one of the list by its index), saving at Done, Prev and Next through the whole list in
// its order, and deleting the note shown.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "annotations/BookNotes.h"

namespace annotations {

class NoteSession {
public:
    // A new note titled `title`, to be attached at `position` (the start of the page on
    // screen) of `chapter`.
    NoteSession(BookNotes& notes, std::u16string_view title, std::uint32_t chapter,
                std::uint32_t position);
    // The note a tap on the marker of the page starting at `pageStart` opens; none when no
    // note of `chapter` lies at or before it.
    static std::optional<NoteSession> ForPage(BookNotes& notes, std::uint32_t chapter,
                                              std::uint32_t pageStart);

    bool isNew() const { return !index_; }
    // The index in the list of the note shown; none for a new note.
    std::optional<std::size_t> index() const { return index_; }
    // What the note shown held when it was opened or last saved.
    const std::u16string& content() const { return content_; }
    // True once this session has stored a new note.
    bool storedNew() const { return storedNew_; }

    // Done: stores `text` when it is not empty and `modified`. True when this stored a new
    // note; a new note then becomes the note shown.
    bool Save(std::u16string_view text, bool modified);
    // Prev (-1) and Next (+1): saves the note shown as Save does, then shows the note before
    // or after it. False at either end of the list, where nothing is shown anew.
    bool Step(int direction, std::u16string_view text, bool modified);
    // Delete this Note: false for a new note, which is not in the list.
    bool Delete();

private:
    NoteSession(BookNotes& notes, std::uint32_t chapter, std::size_t index);
    void Show(std::size_t index);

    BookNotes* notes_;
    std::u16string title_;
    std::uint32_t chapter_ = 0;   // the chapter on screen when the window opened
    std::uint32_t position_ = 0;  // for a new note
    std::optional<std::size_t> index_;
    std::u16string content_;
    bool storedNew_ = false;
};

}  // namespace annotations
