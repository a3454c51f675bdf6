#pragma once
// Opening a packaged book (".qrk") and switching its chapters. The book's file stays open
// while it is read, and only the current chapter's text is held, in BookText.

#include <cstdint>

#include "formats/PackageState.h"
#include "input/BookInput.h"

namespace formats {

// The "qrk" loader: reads the table of the open stream of `doc`, `size` bytes long, into
// package.chapterTable and loads chapter package.currentChapter (0, or the one the side file
// restored), falling back to chapter 0 as LoadChapter does. A file that is not a packaged
// book, or whose starting chapter is broken, shows "This is not a Quirel File!"; a text
// that cannot be held shows "Not Enough Memory!"; a starting chapter that is not openable
// fails silently. Every failure leaves BookText freed and the table empty.
bool LoadPackage(input::BookInput& doc, PackageState& package, std::uint64_t size,
                 std::uint32_t& encode);

enum class ChapterLoad { kLoaded, kNotOpenable, kBroken, kNoMemory };

// Loads entry `index` of the open book into BookText; an index past the table, or one of an
// entry that is not a chapter, loads chapter 0. On kLoaded currentChapter is the chapter
// loaded and `encode` its encoding (when it is one the reader knows; else it is kept).
// kNoMemory has shown "Not Enough Memory!" and left BookText freed; every other failure
// changes nothing.
ChapterLoad LoadChapter(input::BookInput& doc, PackageState& package, std::uint32_t index,
                        std::uint32_t& encode);

}  // namespace formats
