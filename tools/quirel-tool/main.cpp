// quirel-tool: the reader's engine from the command line, for tests and measurements.

#include <cstdio>
#include <string_view>
#include <vector>

#include "ToolCommand.h"

namespace {

// The precision arguments are needed because a string_view need not end in a null character;
// printf expects them as int.
void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: quirel-tool COMMAND [ARGS...]\n\ncommands:\n");
    for (const tool::Command& c : tool::Commands())
        std::fprintf(out, "  %.*s %.*s\n      %.*s\n", static_cast<int>(c.name.size()),
                     c.name.data(), static_cast<int>(c.usage.size()), c.usage.data(),
                     static_cast<int>(c.summary.size()), c.summary.data());
    std::fprintf(out, "  help\n      this text\n");
}

}  // namespace

int main(int argc, char** argv) {
    tool::KeepProgramArguments(argv);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(stderr);
        return tool::kExitUsage;
    }
    if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(stdout);
        return tool::kExitOk;
    }
    for (const tool::Command& c : tool::Commands())
        if (c.name == args[0]) return c.run(std::span(args).subspan(1));
    std::fprintf(stderr, "quirel-tool: unknown command '%.*s'\n", static_cast<int>(args[0].size()),
                 args[0].data());
    PrintUsage(stderr);
    return tool::kExitUsage;
}
