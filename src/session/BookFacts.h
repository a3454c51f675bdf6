#pragma once
// What Book Information tells of any open book, whatever its format: where it is, what it
// is, how it was read and how much it holds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/ReadingSession.h"

namespace session {

struct BookFacts {
    std::string title;         // the file name without its extension
    std::string path;
    std::string format;        // as quirel-tool names it ("text", "Palm DOC", "HTML", ...)
    // The Encode the text was read with, by its list name; for a book of chapters, the
    // encoding its markup declares.
    std::string encoding;
    std::uint64_t bytes = 0;   // the file's size
    // Characters of the text, line ends and inline codes left out; none for a packaged
    // book, of which only the chapter on screen is held.
    std::optional<std::uint64_t> characters;
    // Of a book of chapters, those read so far whose markup was broken and was repaired.
    std::vector<std::uint32_t> repairedChapters;
};

// Of the book open in `reading`, read with `encode`.
BookFacts FactsOf(const ReadingSession& reading, std::uint32_t encode);

// The characters of `text`: a surrogate pair counts once; line ends, joined line ends and
// inline codes do not count.
std::uint64_t CountCharacters(std::span<const char16_t> text);

}  // namespace session
