#pragma once
// What the packaged-book loader keeps between chapters of the open book.

#include <cstdint>

#include "formats/ChapterTable.h"

namespace formats {

struct PackageState {
    int isPackaged = 0;
    // The open packaged book's table; kept until the next packaged book replaces it.
    ChapterTable chapterTable;
    std::uint32_t currentChapter = 0;
};

}  // namespace formats
