#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/EpubWriter.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

// quirel-tool with `args` (no quoting needed in these paths); its stdout, and "" when it failed.
std::string Tool(const TempDir& dir, const std::string& args) {
    const std::string command = std::string(QUIREL_BIN_DIR) + "/quirel-tool " + args + " >" +
                                dir.File("out") + " 2>" + dir.File("err");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ReadFile(dir.File("out")) : "";
}

TEST(ContentsTool, AnEpubsContentsTextAndInformation) {
    TempDir dir;
    epub_testing::EpubSpec spec;
    spec.title = "Tool \"Book\"";
    spec.chapters = {{"a.xhtml", "<p>first</p>", "Start"}, {"b.xhtml", "<p>second</p>", "Next"}};
    const std::string book = dir.File("book.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(book, spec));

    EXPECT_EQ(Tool(dir, "contents " + book),
              "{\"entries\": [{\"level\": 1, \"title\": \"Start\", \"chapter\": 0, \"offset\": 0}, "
              "{\"level\": 1, \"title\": \"Next\", \"chapter\": 1, \"offset\": 0}]}\n");
    EXPECT_EQ(Tool(dir, "text --chapter 1 " + book), "second\n");
    const std::string info = Tool(dir, "info --chapter 1 " + book);
    EXPECT_NE(info.find("format: EPUB\ntitle: Tool \"Book\"\n"), std::string::npos) << info;
    EXPECT_NE(info.find("chapters: 2\nchapter: 1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Author: An Author\n"), std::string::npos) << info;

    const std::string text = dir.Write("plain.txt", "words");
    EXPECT_EQ(Tool(dir, "contents " + text), "{\"entries\": []}\n");
}

}  // namespace
