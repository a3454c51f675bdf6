// The reader's arguments: options, "--", and a book path made absolute.

#include <gtest/gtest.h>

#include <vector>

#include "settings/ReaderArguments.h"

namespace {

using settings::ReaderArguments;
using Action = ReaderArguments::Action;

// Puts the program name in front, as argv[0], and fixes the folder that relative books are
// resolved against. The vector is taken by value, so the insertion leaves the case's own list
// alone.
ReaderArguments Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quirel");
    return settings::ParseReaderArguments(static_cast<int>(arguments.size()), arguments.data(),
                                          "/home/u/shelf");
}

// The first plain argument is the book and later ones are ignored. A lone "-" is a file name, and
// after "--" so is anything that starts with a dash, even a second "--". Paths are normalised:
// "./sub/../b.txt" becomes "/home/u/shelf/b.txt". An unknown option after a book reports the error
// but keeps the book already found.
TEST(ReaderArgumentsTest, OptionsBooksAndTheEndOfOptions) {
    struct Case {
        std::vector<const char*> arguments;
        Action action;
        const char* book;
        // The option that was not understood, as it was typed; empty for the other actions.
        const char* refused;
    };
    const Case cases[] = {
        {{}, Action::kRead, "", ""},
        {{"/books/a.txt"}, Action::kRead, "/books/a.txt", ""},
        {{"a.txt"}, Action::kRead, "/home/u/shelf/a.txt", ""},
        {{"./sub/../b.txt"}, Action::kRead, "/home/u/shelf/b.txt", ""},
        {{"../c d.txt"}, Action::kRead, "/home/u/c d.txt", ""},
        {{"--", "-odd-name.txt"}, Action::kRead, "/home/u/shelf/-odd-name.txt", ""},
        {{"--", "--"}, Action::kRead, "/home/u/shelf/--", ""},
        {{"first.txt", "second.txt"}, Action::kRead, "/home/u/shelf/first.txt", ""},
        {{"-"}, Action::kRead, "/home/u/shelf/-", ""},
        {{"--help"}, Action::kHelp, "", ""},
        {{"-h"}, Action::kHelp, "", ""},
        {{"--version", "a.txt"}, Action::kVersion, "", ""},
        {{"--anything-unknown"}, Action::kUsageError, "", "--anything-unknown"},
        {{"a.txt", "-x"}, Action::kUsageError, "/home/u/shelf/a.txt", "-x"},
    };
    for (const Case& c : cases) {
        const ReaderArguments parsed = Parse(c.arguments);
        // An empty list has no front element, so it needs a name of its own.
        const std::string trace = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(parsed.action, c.action) << trace;
        EXPECT_EQ(parsed.book, c.book) << trace;
        EXPECT_EQ(parsed.refused, c.refused) << trace;
    }
}

}  // namespace
