#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/EpubWriter.h"
#include "support/FictionBookText.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

// quirel-tool with `args` (no quoting needed in these paths); its stdout, and "" when it failed.
std::string Tool(const TempDir& dir, const std::string& args) {
    // Both streams go to files in `dir` that the next run overwrites, so a book there must not be
    // named "out" or "err". The shell splits `args` at spaces.
    const std::string command = std::string(QUIREL_BIN_DIR) + "/quirel-tool " + args + " >" +
                                dir.File("out") + " 2>" + dir.File("err");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ReadFile(dir.File("out")) : "";
}

TEST(ContentsTool, AnEpubsContentsTextAndInformation) {
    TempDir dir;
    epub_testing::EpubFixture fixture;
    fixture.title = "Tool \"Book\"";
    fixture.chapters = {{"a.xhtml", "<p>first</p>", "Start"}, {"b.xhtml", "<p>second</p>", "Next"}};
    const std::string book = dir.File("book.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(book, fixture));

    EXPECT_EQ(Tool(dir, "contents " + book),
              "{\"entries\": [{\"level\": 1, \"title\": \"Start\", \"chapter\": 0, \"offset\": 0}, "
              "{\"level\": 1, \"title\": \"Next\", \"chapter\": 1, \"offset\": 0}]}\n");
    EXPECT_EQ(Tool(dir, "text --chapter 1 " + book), "second\n");
    const std::string info = Tool(dir, "info --chapter 1 " + book);
    EXPECT_NE(info.find("format: EPUB\ntitle: Tool \"Book\"\n"), std::string::npos) << info;
    EXPECT_NE(info.find("chapters: 2\nchapter: 1\npages: left to right\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Author: An Author\n"), std::string::npos) << info;
    fixture.language = "he";
    ASSERT_TRUE(epub_testing::WriteEpub(book, fixture));
    EXPECT_NE(Tool(dir, "info " + book).find("pages: right to left\n"), std::string::npos);

    const std::string text = dir.Write("plain.txt", "words");
    EXPECT_EQ(Tool(dir, "contents " + text), "{\"entries\": []}\n");
}

TEST(ContentsTool, ATextBooksHeadingsAndTheOtherMarkupBooks) {
    TempDir dir;
    // Offsets count characters after the byte order mark: the first line and its break take 3, the
    // volume line and its break 7 more, giving 3 and 10. The last line also begins with an ordinal
    // but is no heading, so it must not be listed.
    const std::string text = dir.Write("novel.txt", "\xEF\xBB\xBF书名\n第一卷 入门\n第一章 基础\n第一次见面。\n");
    EXPECT_EQ(Tool(dir, "contents " + text),
              "{\"entries\": [{\"level\": 1, \"title\": \"第一卷 入门\", \"chapter\": 0, \"offset\": 3}, "
              "{\"level\": 2, \"title\": \"第一章 基础\", \"chapter\": 0, \"offset\": 10}]}\n");
    const std::string data = QUIREL_TEST_DATA_DIR;
    for (const char* book : {"learning.mobi", "learning.azw3"}) {
        const std::string contents = Tool(dir, "contents " + data + "/" + book);
        EXPECT_NE(contents.find("{\"level\": 1, \"title\": \"第三章 启动\", \"chapter\": 3, \"offset\": 0}"),
                  std::string::npos)
            << book << ": " << contents;
    }
    const std::string fictionBook = dir.Write("book.fb2", formats_testing::LearningFictionBook("png"));
    EXPECT_NE(Tool(dir, "contents " + fictionBook).find("\"title\": \"第二节 工具\", \"chapter\": 2"),
              std::string::npos);
}

}  // namespace
