#pragma once
// The "epub" loader.

#include <cstdint>

#include "formats/PackageState.h"
#include "input/BookInput.h"

namespace formats {

// Opens the EPUB at doc.filePath as package.chapterBook and loads chapter
// package.currentChapter (0, or the one the side file restored; chapter 0 when the book has
// fewer). A book that cannot be read shows why: protected, not an EPUB, or without
// chapters; BookText is then freed and there is no chapter book.
bool LoadEpub(input::BookInput& doc, PackageState& package, std::uint64_t size);

}  // namespace formats
