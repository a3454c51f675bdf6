#pragma once
// Runs the built quirel-tool with arguments and takes its standard output and exit code.

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

struct ToolResult {
    int exitCode = -1;
    std::string out;  // standard output; standard error goes to the test's own
};

inline ToolResult RunQuirelTool(const std::vector<std::string>& args) {
    std::string command = "'" QUIREL_BIN_DIR "/quirel-tool'";
    for (const std::string& arg : args) {
        command += " '";
        for (char c : arg) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += "'";
    }
    ToolResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, n);
    int status = pclose(pipe);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace testing_support
