#pragma once
// Every chapter of a chapter book joined into one text, a line end between two chapters,
// for a search over the whole book (Finding Collections), with the way back from an
// offset in the joined text to its chapter.

#include <cstdint>
#include <string>
#include <vector>

#include "annotations/Place.h"
#include "formats/ChapterBook.h"

namespace session {

struct WholeBookText {
    std::u16string units;
    std::vector<std::uint32_t> chapterStarts;  // by chapter, in units

    // The chapter `offset` of the joined text lies in, and the offset in that chapter.
    annotations::Place PlaceOf(std::uint32_t offset) const;
};

// Every chapter's text, as the book keeps it or else converted; a book past what 32-bit
// offsets reach is cut at that chapter.
WholeBookText JoinChapters(formats::ChapterBook& book);

}  // namespace session
