#pragma once
// The chapter headings of a plain-text book: lines of their own, short, that have the form
// of a heading in Chinese, Japanese or Latin books (第一章, 卷三, 序章, Chapter XII, Part One).

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "formats/ChapterBook.h"

namespace formats {

struct TextHeading {
    std::uint32_t offset = 0;  // units into the text of the heading's first character
    std::uint32_t length = 0;  // units of the heading, surrounding blanks left out
    std::uint8_t level = 0;    // 0 is the outermost level the book uses
};

// A longer line is text, not a heading.
inline constexpr std::size_t kMaxHeadingCharacters = 40;
// A text with more heading-like lines than this is not a book with chapters worth listing;
// the list stops there.
inline constexpr std::size_t kMaxTextHeadings = 50000;

// The rank a heading line has (0 volume or part, 1 chapter, 2 section), or -1 when `line`
// (without its line end; blanks around it allowed) is not a heading.
int HeadingRank(std::u16string_view line);

// Finds the headings of a text as it grows, block by block while it is decoded, so that
// each block is looked at while it is still in the cache.
class TextHeadingFinder {
public:
    // Looks at the units of `text` up to `length`; the units before the length of the
    // last call must be the same as then.
    void Feed(const char16_t* text, std::size_t length);
    // The headings of the whole text, `length` units; the finder is spent.
    std::vector<TextHeading> Finish(const char16_t* text, std::size_t length);

private:
    // A heading with some blanks around it for indent.
    static constexpr std::size_t kLongestLineLookedAt = kMaxHeadingCharacters + 16;

    void Line(const char16_t* text, std::size_t start, std::size_t end);

    std::size_t scanned_ = 0;
    std::size_t lineStart_ = 0;
    std::vector<TextHeading> headings_;
    int outermost_ = std::numeric_limits<int>::max();
};

// The headings of `text` as the entries of a table of contents (levels from 1, chapter 0).
std::vector<ContentsEntry> TextContents(const std::vector<TextHeading>& headings, std::u16string_view text);

// The headings of `text`, in order. Lines end at CR, LF or a joined line end, so the
// result is the same before and after smart line feed. Levels are ranks less the
// outermost rank found.
std::vector<TextHeading> FindTextHeadings(std::u16string_view text);

}  // namespace formats
