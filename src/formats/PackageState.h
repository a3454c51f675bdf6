#pragma once
// What the loaders of books of chapters keep between chapters of the open book.

#include <cstdint>
#include <memory>

#include "formats/ChapterTable.h"

namespace formats {

class ChapterBook;

struct PackageState {
    int isPackaged = 0;
    // The open packaged book's table; kept until the next packaged book replaces it.
    ChapterTable chapterTable;
    // The open markup book (EPUB) whose chapters are converted as they are loaded; null for
    // every other book. isPackaged is 1 for it too: it is a book of chapters.
    std::shared_ptr<ChapterBook> chapterBook;
    std::uint32_t currentChapter = 0;
    // How a markup book is converted: ruby readings after their base, or the base alone.
    bool rubyReadings = true;
    // And with the book's own CSS ("Publisher styles") or its elements' defaults alone.
    bool publisherStyles = true;
    // Markup books are converted with style codes for their runs and blocks (unless their
    // side file counts its places in the text without them)...
    bool styleCodes = true;
    // ...and the book loaded last was one, converted so.
    bool styledText = false;
    // The book loaded last is an HTML book: its line ends are its markup's, none to join.
    bool htmlText = false;
};

}  // namespace formats
