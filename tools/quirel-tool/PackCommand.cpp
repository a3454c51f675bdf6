// quirel-tool pack: a packaged book from a manifest, its chapter sources and its pictures.

#include <cstdio>
#include <string>
#include <vector>

#include "QtSession.h"
#include "SvgPictureFiles.h"
#include "ToolCommand.h"
#include "formats/BookPacker.h"
#include "platform/AtomicWrite.h"

namespace tool {
namespace {

struct PackArguments {
    std::string manifest;
    std::string output;
};

// Returns false after printing, so that a check in the parser can report and fail in one
// statement.
bool UsageError(const char* what) {
    std::fprintf(stderr, "quirel-tool: %s\n", what);
    return false;
}

// Takes the arguments in any order. A second manifest or an unknown option is refused in the same
// branch, while a lone "-" is one character long and so passes as a manifest name.
bool ParsePackArguments(std::span<const std::string_view> args, PackArguments& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            // The end test comes first, so that a trailing -o is reported instead of reading past
            // the last argument.
            if (++i == args.size() || args[i].empty()) return UsageError("-o needs a file name");
            out.output = std::string(args[i]);
        } else if (!out.manifest.empty() || (args[i].size() > 1 && args[i][0] == '-')) {
            return UsageError("pack takes one manifest and -o BOOK.qrk");
        } else {
            out.manifest = std::string(args[i]);
        }
    }
    if (out.manifest.empty() || out.output.empty())
        return UsageError("pack needs MANIFEST -o BOOK.qrk");
    return true;
}

}  // namespace

int RunPack(std::span<const std::string_view> args) {
    PackArguments parsed;
    if (!ParsePackArguments(args, parsed)) return kExitUsage;
    // Must come before PackBook, which is handed the SVG-capable picture loader, and lives until
    // the function returns.
    QtSession qt(true);  // SVG pictures are drawn with Qt
    std::vector<std::uint8_t> book;
    std::string error;
    if (!formats::PackBook(parsed.manifest, SvgPictureFiles(), book, error)) {
        std::fprintf(stderr, "quirel-tool: %s\n", error.c_str());
        return kExitRefused;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(book.data()), book.size());
    // Reached only with the whole book packed in memory, so a refused manifest leaves an existing
    // output file as it was.
    if (!platform::WriteFileAtomically(parsed.output, bytes)) {
        std::fprintf(stderr, "quirel-tool: cannot write %s\n", parsed.output.c_str());
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace tool
