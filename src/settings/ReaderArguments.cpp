/*
 * Sorts the command line into an action and at most one book path. Arguments are taken from left
 * to right, and the first option met ends the parse. A book named before that option stays in the
 * result, so a caller has to look at the action before the book.
 */
#include "settings/ReaderArguments.h"

#include <filesystem>

namespace settings {
namespace {

using Action = ReaderArguments::Action;

Action OptionAction(std::string_view option) {
    if (option == "--help" || option == "-h") return Action::kHelp;
    if (option == "--version") return Action::kVersion;
    return Action::kUsageError;
}

}  // namespace

ReaderArguments ParseReaderArguments(int argc, const char* const* argv, std::string_view workingFolder) {
    ReaderArguments parsed;
    bool optionsEnded = false;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        // The first "--" is consumed; a second one is taken as a book name. A lone "-" is not an
        // option either, because the test below wants more than one character.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            parsed.action = OptionAction(argument);
            if (parsed.action == Action::kUsageError) parsed.refused = argument;
            return parsed;
        } else if (parsed.book.empty() && !argument.empty()) {
            parsed.book = AbsoluteBookPath(argument, workingFolder);
        }
    }
    return parsed;
}

std::string AbsoluteBookPath(std::string_view path, std::string_view workingFolder) {
    std::filesystem::path full(path);
    if (full.is_relative()) full = std::filesystem::path(workingFolder) / full;
    // This works on the text alone, without following links or asking whether the file exists:
    // "../b.txt" from "/home/u/c" gives "/home/u/b.txt".
    return full.lexically_normal().string();
}

}  // namespace settings
