// The Select Book screen's walk of a folder tree.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "platform/BookFolderScan.h"
#include "support/TempDir.h"

namespace {

using platform::BookEntry;
using platform::BookFolderScan;

std::vector<std::string> ScanAll(const std::string& root, bool useHtml, std::size_t batch) {
    BookFolderScan scan(root, useHtml);
    std::vector<BookEntry> found;
    // Next appends to the list and returns false once the walk is over. The guard bounds the
    // number of batches, so a walk caught in a loop ends instead of hanging the test.
    for (int guard = 0; scan.Next(batch, found) && guard < 10000; ++guard) {
    }
    std::vector<std::string> names;
    // Cuts the root and the slash after it, so the root must be passed without a trailing slash.
    for (const BookEntry& e : found) names.push_back(e.path.substr(root.size() + 1));
    // A folder's entries come in no guaranteed order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BookFolderScanTest, TheFilterFollowsUseHtml) {
    struct Case {
        const char* path;
        bool withoutHtml;
        bool withHtml;
    };
    // Only the last extension of the file name counts, in either case: a.txt.bak, a folder named
    // b.txt and a file named just txt are not listed.
    const Case cases[] = {
        {"/b/a.txt", true, true},   {"/b/a.TXT", true, true},   {"/b/a.prc", true, true},
        {"/b/a.pdb", true, true},   {"/b/a.zip", true, true},   {"/b/a.qrk", true, true},
        {"/b/a.htm", false, true},  {"/b/a.HTML", false, true}, {"/b/a.qrm", false, false},
        {"/b/a.txt.bak", false, false}, {"/b.txt/readme", false, false}, {"/b/txt", false, false},
        {"/b/a.epub", true, true},  {"/b/a.EPUB", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsListedBook(c.path, false), c.withoutHtml) << c.path;
        EXPECT_EQ(platform::IsListedBook(c.path, true), c.withHtml) << c.path;
    }
}

TEST(BookFolderScanTest, WalksSubfoldersInBatchesAndSurvivesALinkLoop) {
    testing_support::TempDir dir;
    for (int i = 0; i < 7; ++i) dir.Write("shelf/" + std::to_string(i) + ".txt", "x");
    dir.Write("a/b/c/deep.pdb", "x");
    dir.Write("a/picture.png", "x");
    // The link points back at the root, so following it would list the shelf again under a/loop.
    ASSERT_EQ(symlink(dir.Path().c_str(), dir.File("a/loop").c_str()), 0);
    std::vector<std::string> expected = {"a/b/c/deep.pdb"};
    for (int i = 0; i < 7; ++i) expected.push_back("shelf/" + std::to_string(i) + ".txt");
    // Eight files in batches of two need several calls; the result must not depend on the batch
    // size.
    EXPECT_EQ(ScanAll(dir.Path(), false, 2), expected);
    EXPECT_EQ(ScanAll(dir.Path(), false, 1000), expected);
}

TEST(BookFolderScanTest, AMissingFolderListsNothing) {
    EXPECT_TRUE(ScanAll("/nonexistent/quirel/folder", true, 10).empty());
}

}  // namespace
