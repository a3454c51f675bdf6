// quirel-tool contents: a book's table of contents as the Contents window lists it.

#include <cstdio>
#include <string>
#include <vector>

#include "BookLoading.h"
#include "JsonText.h"
#include "ToolCommand.h"

namespace tool {

int RunContents(std::span<const std::string_view> args) {
    BookArguments parsed;
    ToolBook book;
    if (int code = ParseAndLoad(args, false, parsed, book); code != kExitOk) return code;
    std::string out = "{\"entries\": [";
    const char* separator = "";
    const std::vector<formats::ContentsEntry>& entries = book.session.Contents();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint32_t offset = book.session.ContentsOffset(i);
        const formats::ContentsEntry& entry = entries[i];
        out += separator;
        out += "{\"level\": " + std::to_string(entry.level) + ", \"title\": " +
               JsonString(entry.title) + ", \"chapter\": " + std::to_string(entry.chapter) +
               ", \"offset\": " + std::to_string(offset) + "}";
        separator = ", ";
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return kExitOk;
}

}  // namespace tool
