#pragma once
// Loading a chapter of the open chapter book (doc.chapterBook) into BookText.

#include <cstdint>

#include "book/CBookDoc.h"

namespace formats {

// Loads chapter `index`, or chapter 0 for an index past the book, and makes it
// currentChapter. A chapter that cannot be read is loaded as the text that says so. False
// after "Not Enough Memory!", with BookText freed, and when the document has no chapter book.
bool LoadBookChapter(book::CBookDoc& doc, std::uint32_t index);

}  // namespace formats
