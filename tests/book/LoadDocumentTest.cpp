#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BookFixture.h"

namespace {

using book_test::BookFixture;

class LoadDocument : public BookFixture {};

TEST_F(LoadDocument, TextLoadsWhateverTheCaseOfItsExtension) {
    // Both fields start non-zero, so the zeros checked below can only come from the load.
    doc.currentChapter = 3;
    doc.isPackaged = 1;
    ASSERT_TRUE(Load("hello", 1, "Story.TXT"));
    EXPECT_EQ(doc.title, "Story");
    EXPECT_EQ(Text(), u"hello");
    EXPECT_EQ(doc.isOpen, 0) << "a text book does not keep its file open";
    EXPECT_EQ(doc.currentChapter, 0u);
    EXPECT_EQ(doc.isPackaged, 0);
}

// The format a book was read as is its own: a Palm database that holds a MOBI book is one,
// whatever its extension says.
TEST_F(LoadDocument, TheFormatIsTheOneTheBookWasReadAs) {
    const std::string mobi = testing_support::ReadFile(std::string(QUIREL_TEST_DATA_DIR) + "/learning.mobi");
    const struct {
        std::string bytes;
        const char* name;
        std::string_view format;
    } cases[] = {{"hello", "story.txt", "text"}, {mobi, "learning.prc", "MOBI"}, {mobi, "learning.mobi", "MOBI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.bytes, 1, c.name));
        EXPECT_EQ(doc.formatName, c.format);
    }
}

// No stale text may pass for the new book.
TEST_F(LoadDocument, ExtensionsWithoutALoaderAreRefused) {
    for (const char* name : {"book.doc", "book.pw", "book", "a.txt/book"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Load("previous", 1, "previous.txt"));
        // The address is compared as well as the text: a refusal must leave the old buffer itself
        // in place.
        const char16_t* previousText = doc.BookText.get();
        EXPECT_FALSE(Load("new", 1, name));
        EXPECT_EQ(doc.isOpen, 0);
        EXPECT_EQ(doc.BookText.get(), previousText);
        EXPECT_EQ(Text(), u"previous");
        EXPECT_TRUE(messages.texts.empty());
    }
}

TEST_F(LoadDocument, UnreadableFilesAreRefusedSilently) {
    std::filesystem::create_directory(dir.File("folder.txt"));
    EXPECT_FALSE(LoadPath(dir.File("folder.txt")));
    EXPECT_FALSE(LoadPath(dir.File("missing.txt")));
    EXPECT_EQ(doc.isOpen, 0);
    EXPECT_EQ(doc.BookText, nullptr);
    EXPECT_TRUE(messages.texts.empty());
    // Mode 0 does not stop root, so the last case is skipped there, after the checks above have
    // run.
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    std::string locked = dir.Write("locked.txt", "text");
    chmod(locked.c_str(), 0);
    EXPECT_FALSE(LoadPath(locked));
}

}  // namespace
