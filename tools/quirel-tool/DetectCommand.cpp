// quirel-tool detect: the encoding the reader detects for books opened the first time.

#include <cstdio>
#include <string>

#include "BookLoading.h"
#include "ToolCommand.h"

namespace tool {
namespace {

// One line a book: its path, the Encode in force after loading, whether that came from
// the detector, and the detector's own answer.
void PrintVerdict(const std::string& path, const ToolBook& opened) {
    const codec::Detection& found = opened.session.document().detection;
    std::printf("%s\t%u\t%s\t%s\n", path.c_str(), opened.options.Encode,
                found.confident ? "detected" : "kept",
                found.charset.empty() ? "-" : found.charset.c_str());
}

}  // namespace

int RunDetect(std::span<const std::string_view> args) {
    if (args.empty()) {
        std::fprintf(stderr, "quirel-tool: no book named\n");
        return kExitUsage;
    }
    int exitCode = kExitOk;
    for (std::string_view arg : args) {
        BookArguments book;
        book.path = std::string(arg);
        book.detect = true;
        ToolBook opened;
        if (!LoadBook(book, opened)) {
            exitCode = kExitRefused;
            continue;
        }
        PrintVerdict(book.path, opened);
    }
    return std::fflush(stdout) == 0 ? exitCode : kExitRefused;
}

}  // namespace tool
