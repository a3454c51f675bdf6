#pragma once
// What the book subcommands share: their arguments and loading a book as the reader does.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "book/CBookDoc.h"

namespace tool {

struct BookArguments {
    std::uint32_t encode = 1;  // Encode before loading, as a fresh start has it
    std::uint32_t chapter = 0;  // a packaged book's chapter to open, as a side file restores it
    bool utf16 = false;
    std::string path;
};

// [--encode N] [--chapter N] [--utf16] BOOK, where --utf16 is taken only when `allowUtf16`. Prints the
// fault on stderr and returns false on a usage error.
bool ParseBookArguments(std::span<const std::string_view> args, bool allowUtf16,
                        BookArguments& out);

// Sets Encode and the chapter to open, and loads the book. When the reader would refuse it, says why on stderr
// (the reader's own message where it has one) and returns false.
bool LoadBook(const BookArguments& args, book::CBookDoc& doc);

// Both steps for a subcommand: kExitOk once the book is loaded, else the code to exit with.
int ParseAndLoad(std::span<const std::string_view> args, bool allowUtf16, BookArguments& parsed,
                 book::CBookDoc& doc);

}  // namespace tool
