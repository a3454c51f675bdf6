// quirel-tool pages: where each page of a book begins, for a page area and the settings.

#include <cstdio>
#include <string>

#include "LayoutArguments.h"
#include "ToolCommand.h"

namespace tool {

int RunPages(std::span<const std::string_view> args) {
    LayoutArguments parsed;
    if (!ParseLayoutArguments(args, parsed)) return kExitUsage;
    QtSession qt(!parsed.metrics);
    ToolBook book(parsed.settings);
    std::unique_ptr<platform::FontMetrics> metrics;
    if (int code = LoadAndLayOut(parsed, qt, book, metrics); code != kExitOk) return code;
    const layout::PageLayout& layout = book.session.pageLayout();
    std::string out = "{\"pages\": " + std::to_string(layout.pageCount()) + ", \"starts\": [";
    for (const layout::PageEntry& row : layout.pages().rows()) {
        if (&row != layout.pages().rows().data()) out += ", ";
        out += std::to_string(row.start);
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
}

}  // namespace tool
