// quirel-tool render on an EPUB with a style sheet: the book's classes reach the painted
// page, and --publisher-styles 0 leaves them out.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/EpubWriter.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

using testing_support::RunQuirelTool;
using testing_support::TempDir;

std::string StyledBook(TempDir& dir) {
    epub_testing::EpubFixture fixture;
    fixture.chapters = {{"ch.xhtml",
                         "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>"
                         "<link rel=\"stylesheet\" href=\"book.css\"/></head><body>"
                         "<p class=\"aside\">slanted</p><p class=\"mid\">mid</p><p>left</p></body></html>",
                         ""}};
    fixture.manifestItems = "<item id=\"css\" href=\"book.css\" media-type=\"text/css\"/>";
    fixture.members = {{"OEBPS/book.css", ".aside { font-style: italic } p.mid { text-align: center }"}};
    const std::string path = dir.File("styled.epub");
    EXPECT_TRUE(epub_testing::WriteEpub(path, fixture));
    return path;
}

struct Listed {
    bool italic = false;  // a font line names an italic face
    int midX = -1;        // where the text "mid" starts
    int leftX = -1;       // and "left"
};

Listed Render(const std::string& book, const std::string& publisherStyles) {
    const auto run = RunQuirelTool({"render", "--page", "0", "--list", "--width", "600", "--height", "400",
                                    "--publisher-styles", publisherStyles, book});
    EXPECT_EQ(run.exitCode, 0);
    Listed listed;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("font ") && line.ends_with(" italic")) listed.italic = true;
        if (!line.starts_with("text ")) continue;
        const int x = std::stoi(line.substr(5));
        if (line.ends_with(" 006D 0069 0064")) listed.midX = x;
        if (line.ends_with(" 006C 0065 0066 0074")) listed.leftX = x;
    }
    return listed;
}

TEST(BookStylesTool, TheBooksClassesReachThePage) {
    if (!QUIREL_TOOL_HAS_FONTS) GTEST_SKIP() << "a core-only build's quirel-tool has no fonts to lay out with";
    TempDir dir;
    const std::string book = StyledBook(dir);
    const Listed styled = Render(book, "1");
    EXPECT_TRUE(styled.italic);
    ASSERT_GE(styled.leftX, 0);
    EXPECT_GT(styled.midX, styled.leftX + 100) << "the centred line";
    const Listed plain = Render(book, "0");
    EXPECT_FALSE(plain.italic);
    EXPECT_EQ(plain.midX, plain.leftX);
}

}  // namespace
