#pragma once
// The open book's notes as the note window and Note Management change them: the list, the
// content streams in the side file, and the note markers of the pages on screen. Each
// change of a content goes to disk at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "annotations/BookAnnotations.h"
#include "layout/PageLayout.h"

namespace annotations {

class BookNotes {
public:
    // Writes the side file after a change: the reader saves its whole state there, so that
    // a note's record reaches the disk with its content and a crash before the book's close
    // loses neither. Without one, only the store as it stands is committed.
    using Persist = std::function<bool()>;

    // Both are borrowed; `layout` holds the pages of the chapter on screen.
    BookNotes(BookAnnotations& book, layout::PageLayout& layout, Persist persist = {})
        : book_(book), layout_(layout), persist_(std::move(persist)) {}

    const NoteList& list() const { return book_.notes; }
    // The content of note `index`, empty for an index past the end.
    std::u16string Content(std::size_t index);

    // Stores a new note: a record by the list order with a fresh content stream, and the
    // marker on the page on screen. The note's index.
    std::size_t Add(std::u16string_view title, std::uint32_t chapter, std::uint32_t position,
                    std::u16string_view content);
    // Replaces the content of note `index`; its record stays as it is. False for an index
    // past the end or a content the store did not take.
    bool Rewrite(std::size_t index, std::u16string_view content);
    // Deletes note `index`: its content, its record, and its page's marker when the note is
    // of `chapter`, the one on screen (kept when another note of the chapter has the same
    // position). False for an index past the end.
    bool Delete(std::size_t index, std::uint32_t chapter);

private:
    bool WriteSideFile();

    BookAnnotations& book_;
    layout::PageLayout& layout_;
    Persist persist_;
};

}  // namespace annotations
