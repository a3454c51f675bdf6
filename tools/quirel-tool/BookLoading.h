#pragma once
// What the book subcommands share: their arguments and loading a book as the reader does.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "session/ReadingSession.h"
#include "settings/ReaderSettings.h"

namespace tool {

struct BookArguments {
    std::uint32_t encode = 1;  // Encode before loading, as a fresh start has it
    std::uint32_t chapter = 0;  // a packaged book's chapter to open, as a side file restores it
    bool utf16 = false;
    bool detect = false;  // the encoding is detected, as for a book the reader opens the first time
    std::string path;
};

// The reader's settings for one command and a session over them, as the reader opens
// books. The side file is left alone: the tool never changes what the reader keeps.
struct ToolBook {
    explicit ToolBook(const settings::ReaderSettings& base = settings::ReaderSettings{});
    ToolBook(const ToolBook&) = delete;
    ToolBook& operator=(const ToolBook&) = delete;

    settings::ReaderSettings options;
    session::ReadingSession session{options};
};

// A whole number in decimal, nothing after it.
bool ParseWhole(std::string_view text, std::uint32_t& value);

// [--encode N] [--chapter N] [--utf16] BOOK, where --utf16 is taken only when `allowUtf16`. Prints the
// fault on stderr and returns false on a usage error.
bool ParseBookArguments(std::span<const std::string_view> args, bool allowUtf16,
                        BookArguments& out);

// Opens the book with Encode args.encode (detected only when args.detect is set) at the
// chapter asked for. When the reader would refuse it, says why on stderr (the reader's own
// message where it has one) and returns false.
bool LoadBook(const BookArguments& args, ToolBook& book);

// Both steps for a subcommand: kExitOk once the book is loaded, else the code to exit with.
int ParseAndLoad(std::span<const std::string_view> args, bool allowUtf16, BookArguments& parsed,
                 ToolBook& book);

}  // namespace tool
