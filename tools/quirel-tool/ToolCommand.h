#pragma once
// quirel-tool's subcommands: each is one function over the arguments after its name.
// Exit codes: 0 success, 1 the reader would refuse the input (its message on stderr),
// 2 a usage error.

#include <span>
#include <string_view>

namespace tool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

struct Command {
    std::string_view name;
    std::string_view usage;  // the arguments, for the help text
    std::string_view summary;
    int (*run)(std::span<const std::string_view> args);
};

// Every subcommand, in the order the help text lists them.
std::span<const Command> Commands();

// The program's own argv, kept by main for a command that hands itself over to the tool
// with Qt.
void KeepProgramArguments(char** argv);
char** ProgramArguments();

}  // namespace tool
