#include "ToolCommand.h"

#include <array>

namespace tool {

int RunText(std::span<const std::string_view> args);
int RunInfo(std::span<const std::string_view> args);

// Subcommands are added here as the engine parts they reach are built.
std::span<const Command> Commands() {
    static const std::array commands{
        Command{"text", "[--encode N] [--utf16] BOOK",
                "the book's text as the reader loads it: UTF-8 with LF line ends, or with "
                "--utf16 its units unchanged; --encode sets Encode before loading (default 1)",
                &RunText},
        Command{"info", "[--encode N] BOOK",
                "the book's format, title, encoding in force and number of text units",
                &RunInfo},
    };
    return commands;
}

}  // namespace tool
