#pragma once
// The "epub" loader.

#include <cstdint>

#include "book/CBookDoc.h"

namespace formats {

// Opens the EPUB at doc.filePath as doc.chapterBook and loads chapter doc.currentChapter
// (0, or the one the side file restored; chapter 0 when the book has fewer). A book that
// cannot be read shows why: protected, not an EPUB, or without chapters; BookText is then
// freed and the document has no chapter book.
bool LoadEpub(book::CBookDoc& doc, std::uint64_t size);

}  // namespace formats
