#pragma once
// Which way a book's pages follow each other, as the book says: a property of the open
// book, not a setting. It decides where the next page is, not how lines are written.

#include <cstdint>

namespace layout {

enum class PageProgression : std::uint8_t {
    LeftToRight,  // the next page is below, or to the right
    RightToLeft,  // the next page is to the left (Arabic, Hebrew, Persian, ...)
};

}  // namespace layout
