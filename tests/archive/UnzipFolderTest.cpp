#include <gtest/gtest.h>

#include <filesystem>

#include "archive/UnzipFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileExists;

TEST(UnzipFolder, DeleteTempRemovesFilesAndLinksButNotFoldersOrTargets) {
    testing_support::TempDir dir;
    const std::string folder = dir.File("Tmp/");
    dir.Write("Tmp/a.txt", "a");
    dir.Write("Tmp/no extension", "b");
    dir.Write("Tmp/.part", "c");
    dir.Write("Tmp/sub/inner.txt", "d");
    const std::string target = dir.Write("book.txt", "keep");
    fs::create_symlink(target, folder + "link.txt");
    archive::DeleteTempUnzipFiles(folder);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(FileExists(folder + "sub/inner.txt"));
    EXPECT_TRUE(FileExists(target));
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
