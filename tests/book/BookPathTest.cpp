/*
 * Checks how a path is cut into extension, file name, title and side-file name, and how a zip
 * archive is told by its name. One table of paths runs through the CBookDoc getters, which read
 * filePath, and through SideFilePath, which takes the path itself.
 */
#include <gtest/gtest.h>

#include "book/BookPath.h"
#include "book/CBookDoc.h"

namespace {

struct PathCase {
    const char* path;
    const char* extension;
    const char* fileName;
    const char* title;
    const char* sideFile;
};

// Every search takes the last '.' or '/', so the extension may reach into a folder name
// while the title and the side file never do.
constexpr PathCase kPathCases[] = {
    {"/home/u/Story.TXT", "TXT", "Story.TXT", "Story", "/home/u/Story.qrm"},
    {"/home/u/my.book.v2.txt", "txt", "my.book.v2.txt", "my.book.v2", "/home/u/my.book.v2.qrm"},
    {"/home/u/a.b/book", "b/book", "book", "", "/home/u/a.b/book.qrm"},
    {"/home/u/book", "/home/u/book", "book", "", "/home/u/book.qrm"},
    {"book", "book", "book", "", "book.qrm"},
    {"/home/u/.txt", "txt", ".txt", "", "/home/u/.qrm"},
    {"/home/u/name.", "", "name.", "name", "/home/u/name.qrm"},
    {"", "", "", "", ".qrm"},
};

TEST(BookPath, NamesFromPath) {
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.path);
        book::CBookDoc doc;
        doc.filePath = c.path;
        EXPECT_EQ(doc.GetExtension(), c.extension);
        EXPECT_EQ(doc.GetFileName(), c.fileName);
        EXPECT_EQ(doc.GetTitle(), c.title);
        // GetTitle also leaves its answer in resultText, so this check has to follow that call.
        EXPECT_EQ(doc.resultText, c.title);
        EXPECT_EQ(book::SideFilePath(c.path), c.sideFile);
    }
}

// The dot is one of the four characters: "books.zipx" ends in "zipx", and "zip" is too short to
// match.
TEST(BookPath, ZipArchiveByLastFourCharacters) {
    EXPECT_TRUE(book::HasZipExtension("/home/u/books.ZIP"));
    EXPECT_TRUE(book::HasZipExtension(".zip"));
    EXPECT_FALSE(book::HasZipExtension("/home/u/books.zipx"));
    EXPECT_FALSE(book::HasZipExtension("zip"));
}

}  // namespace
