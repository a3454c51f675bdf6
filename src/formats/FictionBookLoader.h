#pragma once
// The "fb2" loader.

#include <cstdint>

#include "formats/PackageState.h"
#include "input/BookInput.h"

namespace formats {

// Reads the open file of `size` bytes as package.chapterBook and loads chapter
// package.currentChapter. A file that is not a FictionBook with text says so; BookText is
// then freed and there is no chapter book.
bool LoadFictionBook(input::BookInput& doc, PackageState& package, std::uint64_t size);

}  // namespace formats
