// quirel-tool pages and render: the layout and the painted page from the command line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "platform/FixedFontMetrics.h"
#include "session/ReadingSession.h"
#include "view/PagePainter.h"
#include "view/RecordingCanvas.h"
#include "support/EpubWriter.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunQuirelTool;
using testing_support::TempDir;

// The layout of the layout tests: lines of ten narrow units, three lines a page.
const std::vector<std::string> kFixed = {"--metrics", "8:16:16", "--width", "92", "--height",
                                         "62", "--char-space", "0", "--line-space", "4"};

// The book goes last, after the options. Passing other `options` replaces the fixed measures
// altogether, so tests that add an option start from a copy of kFixed.
std::vector<std::string> Args(std::vector<std::string> head, const std::string& book,
                              const std::vector<std::string>& options = kFixed) {
    head.insert(head.end(), options.begin(), options.end());
    head.push_back(book);
    return head;
}

class LayoutTool : public ::testing::Test {
protected:
    // Written as UTF-16, so the offsets the tests expect are simply indexes into `text`.
    std::string Book(std::u16string_view text) {
        return dir.Write("book.txt", book_test::Utf16Le(text));
    }
    TempDir dir;
};

// Three lines fit: they start at 4, 24 and 44, and the last ends at 60 of 62. The fourth
// paragraph, at offset 6, therefore opens the second page, and the closing 7 is the length of the
// text.
TEST_F(LayoutTool, PagesListsEveryStartWithTheSentinel) {
    std::string book = Book(u"a\rb\rc\rd");
    auto run = RunQuirelTool(Args({"pages"}, book));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "{\"pages\": 2, \"starts\": [0, 6, 7]}\n");
}

// A page the tests paint in process, with the same fixed measures, is the page the tool
// gives with --calls: a failing test can be repeated from the command line.
TEST_F(LayoutTool, RenderCallsAreTheCallsOfThePageAsTheTestsPaintIt) {
    std::string book = Book(u"國a\rb\rc\rd");
    settings::ReaderSettings options;
    // These values, the metrics and the page area below repeat kFixed and must change together
    // with it, or the two layouts differ.
    options.CharSpace = 0;
    options.LineSpace = 4;
    options.LastPage = 0;
    platform::FixedFontMetrics metrics(8, {16, 16});
    session::ReadingSession reading(options, dir.File("data"));
    // Fonts and page area are in place before the book is opened, so the layout is made with the
    // same measures as the tool's.
    reading.SetFonts(metrics);
    reading.SetPageArea({0, 0, 92, 62});
    ASSERT_EQ(reading.Open(book), session::OpenResult::kOpened);
    for (std::int32_t page : {0, 1}) {
        reading.GoToPage(page);
        view::RecordingCanvas canvas;
        view::PaintPage(canvas, canvas, reading.pageLayout(), reading.Text(), {});
        std::string expected;
        for (const std::string& call : canvas.calls()) expected += call + "\n";
        // Without any text drawn, two pages that are both blank would compare equal and prove
        // nothing.
        ASSERT_NE(canvas.Only("text").size(), 0u) << "page " << page;
        auto run = RunQuirelTool(
            Args({"render", "--page", std::to_string(page), "--calls"}, book));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, expected) << "page " << page;
    }
}

TEST_F(LayoutTool, SettingsOptionsChangeTheLayout) {
    std::string book = Book(u"a\rb\rc\rd");
    std::vector<std::string> noLineFeed = kFixed;
    noLineFeed.insert(noLineFeed.end(), {"--no-line-feed", "1"});
    // All four paragraphs now share one page, so only the start 0 and the end 7 remain.
    EXPECT_EQ(RunQuirelTool(Args({"pages"}, book, noLineFeed)).out,
              "{\"pages\": 1, \"starts\": [0, 7]}\n");
}

TEST_F(LayoutTool, RelayoutFromAnotherSizeGivesTheSamePages) {
    // Laid out again after a resize, a comma joined into the previous line once must not
    // join the next line end as well.
    std::string book = Book(u"Intro.\ra,b\rcc\rdd\ree\rff");
    std::vector<std::string> resized = kFixed;
    resized.insert(resized.end(), {"--relayout-from", "300:200"});
    auto direct = RunQuirelTool(Args({"pages"}, book));
    auto run = RunQuirelTool(Args({"pages"}, book, resized));
    EXPECT_EQ(run.exitCode, 0);
    // The first page holds four paragraphs, up to the break after "dd" at 16, in three lines, so
    // exactly one line end was joined. The expected value is spelled out so that both runs cannot
    // agree on a wrong layout.
    EXPECT_EQ(direct.out, "{\"pages\": 2, \"starts\": [0, 17, 22]}\n");
    EXPECT_EQ(run.out, direct.out);
}

TEST_F(LayoutTool, RenderListsTheDrawingOperations) {
    std::string book = Book(u"國a\rb");
    auto run = RunQuirelTool(Args({"render", "--page", "0", "--list"}, book));
    EXPECT_EQ(run.exitCode, 0);
    // The wide character takes 16 units, which puts the letter after it at 10 + 16 = 26. The next
    // line is a height of 16 and a space of 4 further down, at 24.
    EXPECT_EQ(run.out,
              "fill 0 0 92 62 0x00FFFFFF\n"
              "text 10 4 main 0x00000000 570B\n"
              "text 26 4 main 0x00000000 0061\n"
              "text 10 24 main 0x00000000 0062\n");
    std::vector<std::string> vertical = kFixed;
    vertical.insert(vertical.end(), {"--display", "1"});
    run = RunQuirelTool(Args({"render", "--page", "0", "--list"}, book, vertical));
    // Here lines are columns from right to left, and text advances downwards from 10 to 26. The
    // upright character is placed by its left edge at 72, the rotated letters by the column's
    // right edge: 72 + 16 = 88, then 88 - 20 = 68 for the next column.
    EXPECT_EQ(run.out,
              "fill 0 0 92 62 0x00FFFFFF\n"
              "text 72 10 main 0x00000000 570B\n"
              "text 88 26 rotated 0x00000000 0061\n"
              "text 68 10 rotated 0x00000000 0062\n");
}

// A French book's word cut at a line's end is listed with the hyphen drawn after it, and
// --hyphenate 0 lays it out uncut.
TEST_F(LayoutTool, RenderListsTheHyphenOfACutWord) {
    epub_testing::EpubFixture fixture;
    fixture.language = "fr";
    fixture.chapters = {{"ch1.xhtml", "<p>ab extraordinaire cd</p>", ""}};
    const std::string book = dir.File("fr.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(book, fixture));
    // Margins of half an em (7 pixels) leave lines of nine letters.
    std::vector<std::string> on = kFixed;
    on.insert(on.end(), {"--margins", "5"});
    auto run = RunQuirelTool(Args({"render", "--page", "0", "--list"}, book, on));
    EXPECT_EQ(run.exitCode, 0);
    // "extra‐"
    EXPECT_NE(run.out.find(" 0065 0078 0074 0072 0061 2010\n"), std::string::npos) << run.out;
    std::vector<std::string> off = on;
    off.insert(off.end(), {"--hyphenate", "0"});
    run = RunQuirelTool(Args({"render", "--page", "0", "--list"}, book, off));
    EXPECT_EQ(run.out.find(" 2010"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" 0065 0078 0074 0072 0061 006F"), std::string::npos) << run.out;
}

TEST_F(LayoutTool, RenderWritesThePageAsAPngOfTheClientArea) {
    if (!QUIREL_TOOL_HAS_FONTS) GTEST_SKIP() << "a core-only build's quirel-tool has no fonts to paint with";
    std::string book = Book(u"國a\rb");
    std::string png = dir.File("page.png");
    for (const char* display : {"0", "1", "2"}) {
        SCOPED_TRACE(display);
        std::remove(png.c_str());
        auto run = RunQuirelTool({"render", "--page", "0", "-o", png, "--width", "300",
                                  "--height", "200", "--display", display, book});
        EXPECT_EQ(run.exitCode, 0);
        std::string bytes = ReadFile(png);
        ASSERT_GE(bytes.size(), 24u);
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
        auto be32 = [&](std::size_t at) {
            return (std::uint8_t(bytes[at]) << 24) | (std::uint8_t(bytes[at + 1]) << 16) |
                   (std::uint8_t(bytes[at + 2]) << 8) | std::uint8_t(bytes[at + 3]);
        };
        EXPECT_EQ(be32(16), 300u);
        EXPECT_EQ(be32(20), 200u);
    }
}

TEST_F(LayoutTool, TheRealFontsNeedNoDisplay) {
    if (!QUIREL_TOOL_HAS_FONTS) GTEST_SKIP() << "a core-only build's quirel-tool has no fonts";
    std::string book = Book(u"Quirel 閱讀器\r");
    auto run = RunQuirelTool({"pages", book});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "{\"pages\": 1, \"starts\": [0, 11]}\n");
}

TEST_F(LayoutTool, UsageErrors) {
    std::string book = Book(u"a\rb\rc\rd");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Code 2 stands for arguments that are refused, 1 for a book that cannot be opened. The book
    // has pages 0 and 1, so page 2 is just past the end. Render needs exactly one kind of output
    // here: both --list with -o and neither of them are refused.
    const Case cases[] = {
        {Args({"render", "--list"}, book), 2},
        {Args({"render", "--page", "2", "--list"}, book), 2},
        {Args({"render", "--page", "-1", "--list"}, book), 2},
        {Args({"render", "--page", "0", "--list", "-o", dir.File("x.png")}, book), 2},
        {Args({"render", "--page", "0"}, book), 2},
        {{"pages", "--metrics", "8:16", book}, 2},
        {{"pages", "--metrics", "8:16:x", book}, 2},
        {{"pages", "--display", "3", book}, 2},
        {{"pages", "--width", "0", book}, 2},
        {{"pages", "--font", "", book}, 2},
        {{"pages", "--smart-cr"}, 2},
        {{"pages", "--relayout-from", "0:50", book}, 2},
        {{"pages", "--relayout-from", "50", book}, 2},
        {Args({"pages"}, dir.File("missing.txt")), 1},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        auto run = RunQuirelTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Whatever the fault, nothing may reach standard output, where a caller would take it for
        // a result.
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
