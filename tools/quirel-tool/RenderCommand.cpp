// quirel-tool render: one page as the reader paints it, as a PNG image or as the list of
// its drawing operations.

#include <cstdio>
#include <string>
#include <vector>

#include "LayoutArguments.h"
#include "PageListing.h"
#include "ToolCommand.h"
#include "view/PagePainter.h"


namespace tool {
namespace {

struct RenderArguments {
    std::int64_t page = -1;
    std::string output;
    bool list = false;
};

bool Fault(const char* what) {
    std::fprintf(stderr, "quirel-tool: %s\n", what);
    return false;
}

bool ParseRenderArguments(std::span<const std::string_view> args, RenderArguments& render,
                          LayoutArguments& layoutArgs) {
    std::vector<std::string_view> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--list") {
            render.list = true;
        } else if (args[i] == "--page") {
            if (++i == args.size() || !ParseNumber(args[i], 0, INT32_MAX, render.page))
                return Fault("--page needs a page number from 0");
        } else if (args[i] == "-o") {
            if (++i == args.size() || args[i].empty()) return Fault("-o needs a file name");
            render.output = std::string(args[i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    if (!ParseLayoutArguments(rest, layoutArgs)) return false;
    if (render.page < 0) return Fault("--page K is needed");
    if (render.list == !render.output.empty()) return Fault("give either -o FILE or --list");
    return true;
}

}  // namespace

int RunRender(std::span<const std::string_view> args) {
    RenderArguments render;
    LayoutArguments parsed;
    if (!ParseRenderArguments(args, render, parsed)) return kExitUsage;
    QtSession qt(!parsed.metrics || !render.list);
    ToolBook book(parsed.settings);
    std::unique_ptr<platform::FontMetrics> metrics;
    if (int code = LoadAndLayOut(parsed, qt, book, metrics); code != kExitOk) return code;
    layout::PageLayout& layout = book.session.pageLayout();
    if (render.page >= layout.pageCount()) {
        std::fprintf(stderr, "quirel-tool: --page %lld is past the last page (%d pages)\n",
                     static_cast<long long>(render.page), layout.pageCount());
        return kExitUsage;
    }
    book.session.GoToPage(static_cast<std::int32_t>(render.page));
    const std::span<const char16_t> text = book.session.Text();
    if (!render.list)
        return qt.WritePagePng(layout, book.session.document(), text, render.output) ? kExitOk
                                                                                     : kExitRefused;
    PageListing listing;
    view::PaintPage(listing, listing, layout, text, {});
    std::fwrite(listing.text().data(), 1, listing.text().size(), stdout);
    return kExitOk;
}

}  // namespace tool
