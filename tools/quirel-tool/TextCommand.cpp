// quirel-tool text: the text of a book exactly as the reader loads it.

#include <cstdio>
#include <string>

#include "BookLoading.h"
#include "TextExport.h"
#include "ToolCommand.h"

namespace tool {
namespace {

// Splits each unit by arithmetic, low byte first, so the result does not depend on the machine's
// byte order: 0x3042 becomes 42 30. No byte order mark is added.
std::string Utf16LeBytes(const char16_t* units, std::size_t count) {
    std::string bytes;
    bytes.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(units[i] & 0xFF));
        bytes.push_back(static_cast<char>(units[i] >> 8));
    }
    return bytes;
}

}  // namespace

int RunText(std::span<const std::string_view> args) {
    BookArguments parsed;
    ToolBook book;
    if (int code = ParseAndLoad(args, true, parsed, book); code != kExitOk) return code;
    const std::span<const char16_t> loaded = book.session.Text();
    std::u16string_view text(loaded.data(), loaded.size());
    std::string out = parsed.utf16 ? Utf16LeBytes(text.data(), text.size()) : ExportText(text);
    // The flush is checked too, because fwrite may only have filled the buffer, and an error such
    // as a full disk then shows up when it is emptied.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "quirel-tool: cannot write the text\n");
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace tool
