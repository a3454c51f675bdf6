/*
 * Checks the two operations on the folder for unpacked copies. DeleteTempUnzipFiles empties it at
 * any depth but keeps the folder itself and whatever links point to, and CreateUnzipFolder returns
 * 0 or the errno value that tells why the path could not be made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/UnzipFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileExists;

// Unpacked copies lie in the archives' folders, so those are emptied too.
TEST(UnzipFolder, DeleteTempRemovesFilesAndLinksAtAnyDepthButNoTargets) {
    testing_support::TempDir dir;
    const std::string folder = dir.File("Tmp/");
    dir.Write("Tmp/a.txt", "a");
    dir.Write("Tmp/no extension", "b");
    dir.Write("Tmp/.part", "c");
    dir.Write("Tmp/books.zip-0011aabb/a/inner.txt", "d");
    const std::string target = dir.Write("book.txt", "keep");
    const std::string targetFolder = dir.Write("outside/kept.txt", "keep");
    fs::create_symlink(target, folder + "link.txt");
    // A recursive delete that followed this link would remove outside/kept.txt; only the link may
    // go.
    fs::create_symlink(dir.File("outside"), folder + "books.zip-0011aabb/folder link");
    archive::DeleteTempUnzipFiles(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    // Counts direct entries, dot files included; 0 means the nested archive folder is gone too.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
    EXPECT_TRUE(FileExists(target));
    EXPECT_TRUE(FileExists(targetFolder));
}

TEST(UnzipFolder, DeleteTempWithoutTheFolderDoesNothing) {
    testing_support::TempDir dir;
    archive::DeleteTempUnzipFiles(dir.File("missing/"));
    archive::DeleteTempUnzipFiles("");
    EXPECT_FALSE(fs::exists(dir.File("missing")));
}

TEST(UnzipFolder, CreatesTheWholePathOrGivesTheReason) {
    testing_support::TempDir dir;
    dir.Write("file", "x");
    // Dir "Tmp/" appears twice because a folder that already exists counts as success.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {dir.File("Tmp/"), 0},          {dir.File("Tmp/"), 0},
        {dir.File("a/b/c/"), 0},        {dir.File("file/"), ENOTDIR},
        {dir.File("file/sub/"), ENOTDIR}, {"", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(archive::CreateUnzipFolder(c.path), c.error);
        if (c.error == 0) {
            EXPECT_TRUE(fs::is_directory(c.path));
        }
    }
}

}  // namespace
