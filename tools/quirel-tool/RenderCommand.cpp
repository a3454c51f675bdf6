// quirel-tool render: one page as the reader paints it, as a PNG image or as the list of
// its drawing operations.

#include <cstdio>
#include <string>
#include <vector>

#include "LayoutArguments.h"
#include "ToolCommand.h"
#include "view/PagePainter.h"
#include "view/RecordingCanvas.h"


namespace tool {
namespace {

struct RenderArguments {
    // Means that no page was given; ParseNumber accepts nothing below 0 here, so the two cannot be
    // confused.
    std::int64_t page = -1;
    std::string output;
    bool list = false;
    bool calls = false;  // the canvas's calls as the tests compare them, rather than the listing
};

bool Fault(const char* what) {
    std::fprintf(stderr, "quirel-tool: %s\n", what);
    return false;
}

// Picks out the options of this command and passes the others on in their order, so both kinds may
// be mixed on the command line.
bool ParseRenderArguments(std::span<const std::string_view> args, RenderArguments& render,
                          LayoutArguments& layoutArgs) {
    std::vector<std::string_view> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--list" || args[i] == "--calls") {
            render.list = true;
            // The later option wins: --calls followed by --list gives the listing.
            render.calls = args[i] == "--calls";
        } else if (args[i] == "--page") {
            // The upper bound lets RunRender narrow the number to 32 bits without loss.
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
    // True when both outputs were asked for or neither was. With --list and -o both sides are
    // true; with neither of them both are false.
    if (render.list == !render.output.empty())
        return Fault("give either -o FILE or --list (or --calls)");
    return true;
}

}  // namespace

int RunRender(std::span<const std::string_view> args) {
    RenderArguments render;
    LayoutArguments parsed;
    if (!ParseRenderArguments(args, render, parsed)) return kExitUsage;
    // Qt is needed for real fonts or for a PNG. Only fixed metrics together with a listing do
    // without it.
    QtSession qt(!parsed.metrics || !render.list);
    ToolBook book(parsed.settings);
    // Declared out here so that the fonts outlive LoadAndLayOut and are still there for painting.
    std::unique_ptr<platform::FontMetrics> metrics;
    if (int code = LoadAndLayOut(parsed, qt, book, metrics); code != kExitOk) return code;
    layout::PageLayout& layout = book.session.pageLayout();
    // Can be checked only now, as the page count comes from the layout. Pages count from 0, so
    // with 10 pages the last valid number is 9.
    if (render.page >= layout.pageCount()) {
        std::fprintf(stderr, "quirel-tool: --page %lld is past the last page (%d pages)\n",
                     static_cast<long long>(render.page), layout.pageCount());
        return kExitUsage;
    }
    // Must precede both ways of painting, since neither is told a page number: they draw the
    // layout's current page.
    book.session.GoToPage(static_cast<std::int32_t>(render.page));
    const std::span<const char16_t> text = book.session.Text();
    if (!render.list)
        return qt.WritePagePng(layout, book.session.document(), text, render.output) ? kExitOk
                                                                                     : kExitRefused;
    view::RecordingCanvas canvas;
    // The one object is passed twice, as the canvas and as the source of page images, so pictures
    // and markers are recorded in sequence with the other operations.
    view::PaintPage(canvas, canvas, layout, text, {});
    std::string out = canvas.listing();
    if (render.calls) {
        out.clear();
        for (const std::string& call : canvas.calls()) out += call + '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return kExitOk;
}

}  // namespace tool
