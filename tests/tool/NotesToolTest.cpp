#include <gtest/gtest.h>

#include <string>

#include "support/EpubWriter.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

// Only the links that pop a note up are listed, each with what the pop-up shows.
TEST(NotesTool, TheLinksOfAChapterThatShowANoteInPlace) {
    testing_support::TempDir dir;
    epub_testing::EpubFixture fixture;
    fixture.chapters = {{"a.xhtml", "<p>first</p>", "Start"},
                        {"b.xhtml",
                         "<p>Text<a epub:type=\"noteref\" href=\"#n\">1</a>, <a href=\"a.xhtml\">back</a>.</p>"
                         "<aside epub:type=\"footnote\" id=\"n\"><p>One.</p><p>Two \"quoted\".</p></aside>",
                         "Next"}};
    const std::string book = dir.File("book.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(book, fixture));
    const testing_support::ToolResult notes = testing_support::RunQuirelTool({"notes", "--chapter", "1", book});
    EXPECT_EQ(notes.exitCode, 0);
    EXPECT_EQ(notes.out, "{\"notes\": [{\"link\": \"1\", \"note\": \"One.\\u000aTwo \\\"quoted\\\".\"}]}\n");
    EXPECT_EQ(testing_support::RunQuirelTool({"notes", book}).out, "{\"notes\": []}\n");
}

}  // namespace
