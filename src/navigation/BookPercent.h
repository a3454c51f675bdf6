#pragma once
// The place in a book of chapters as a percentage of the whole book, each chapter weighed
// by its size, and back: the page box and the Go To dialog of a chapter book.

#include <cstdint>
#include <span>

namespace navigation {

// The percentage (0-100) of the book before the place `percentInChapter` (0-100) of chapter
// `chapter`; 0 for a book that weighs nothing.
std::int32_t BookPercent(std::span<const std::uint64_t> weights, std::uint32_t chapter,
                         std::int32_t percentInChapter);

struct ChapterPercent {
    std::uint32_t chapter = 0;
    std::int32_t percentInChapter = 0;
};

// The chapter, and the percentage into it, of `percent` (0-100) of the book.
ChapterPercent PlaceAtPercent(std::span<const std::uint64_t> weights, std::int64_t percent);

}  // namespace navigation
