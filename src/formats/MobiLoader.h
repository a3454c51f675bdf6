#pragma once
// The "mobi", "azw3" and "azw" loader, which also takes a Palm database of type BOOKMOBI
// whatever its extension.

#include <cstdint>

#include "formats/PackageState.h"
#include "input/BookInput.h"

namespace formats {

// Reads the open file of `size` bytes as package.chapterBook and loads chapter
// package.currentChapter (chapter 0 when the book has fewer). A book that cannot be read
// shows why, protected or damaged; BookText is then freed and there is no chapter book.
bool LoadMobi(input::BookInput& doc, PackageState& package, std::uint64_t size);

// Whether the open file is a Palm database of type BOOKMOBI; the position is left at 0.
bool IsMobiFile(input::BookInput& doc);

}  // namespace formats
