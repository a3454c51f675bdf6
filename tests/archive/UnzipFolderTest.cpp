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
    fs::create_symlink(dir.File("outside"), folder + "books.zip-0011aabb/folder link");
    archive::DeleteTempUnzipFiles(folder);
    EXPECT_TRUE(fs::is_directory(folder));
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

TEST(UnzipFolder, CreatesOnlyTheLastLevel) {
    testing_support::TempDir dir;
    EXPECT_TRUE(archive::CreateUnzipFolder(dir.File("Tmp/")));
    EXPECT_TRUE(fs::is_directory(dir.File("Tmp")));
    EXPECT_TRUE(archive::CreateUnzipFolder(dir.File("Tmp/")));
    EXPECT_FALSE(archive::CreateUnzipFolder(dir.File("a/b/")));
    EXPECT_FALSE(fs::exists(dir.File("a")));
    dir.Write("file", "x");
    EXPECT_FALSE(archive::CreateUnzipFolder(dir.File("file/")));
}

}  // namespace
