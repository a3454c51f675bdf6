#pragma once
// Loading a chapter of the open chapter book (package.chapterBook) into BookText.

#include <cstdint>

#include "formats/PackageState.h"
#include "input/BookInput.h"

namespace formats {

// Loads chapter `index`, or chapter 0 for an index past the book, and makes it
// currentChapter. A chapter that cannot be read is loaded as the text that says so. False
// after "Not Enough Memory!", with BookText freed, and when there is no open chapter book.
bool LoadBookChapter(input::BookInput& doc, PackageState& package, std::uint32_t index);

}  // namespace formats
