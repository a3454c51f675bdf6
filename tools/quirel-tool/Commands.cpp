#include "ToolCommand.h"

#include <array>

namespace tool {

// Subcommands are added here as the engine parts they reach are built.
std::span<const Command> Commands() {
    static const std::array<Command, 0> commands{};
    return commands;
}

}  // namespace tool
