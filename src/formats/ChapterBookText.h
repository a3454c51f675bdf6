#pragma once
// Loading a chapter of the open chapter book (package.chapterBook) into BookText.

#include <cstdint>
#include <memory>

#include "formats/PackageState.h"
#include "input/BookInput.h"

namespace formats {

// Loads chapter `index`, or chapter 0 for an index past the book, and makes it
// currentChapter. A chapter that cannot be read is loaded as the text that says so. False
// after "Not Enough Memory!", with BookText freed, and when there is no open chapter book.
bool LoadBookChapter(input::BookInput& doc, PackageState& package, std::uint32_t index);

// Makes `book` the open chapter book and loads chapter package.currentChapter; false, with
// no chapter book, when that fails.
bool StartChapterBook(input::BookInput& doc, PackageState& package, std::shared_ptr<ChapterBook> book);

// A chapter book that cannot be read: no chapter book, no text, and message `stringId`.
bool RefuseChapterBook(input::BookInput& doc, PackageState& package, int stringId);

}  // namespace formats
