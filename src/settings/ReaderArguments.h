#pragma once
// The reader's arguments as a desktop program takes them: --help, --version, "--" before a
// book whose name starts with '-', and one book, made absolute against the working folder
// so that the path stored as LastFile reopens from anywhere.

#include <string>
#include <string_view>

namespace settings {

struct ReaderArguments {
    enum class Action { kRead, kHelp, kVersion, kUsageError };
    Action action = Action::kRead;
    std::string book;     // absolute; empty when no book was named
    std::string refused;  // kUsageError: the option that is not known
};

// Further books after the first are not opened: the reader shows one book at a time.
ReaderArguments ParseReaderArguments(int argc, const char* const* argv, std::string_view workingFolder);

// `path` when absolute, else `workingFolder` + '/' + `path`, with "." and ".." steps taken.
std::string AbsoluteBookPath(std::string_view path, std::string_view workingFolder);

}  // namespace settings
