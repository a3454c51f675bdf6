#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "archive/UnzipFolder.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileExists;

std::set<std::string> EverythingBelow(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

// The unzip folder may be set to any folder, Documents among them: only the archive
// folders the reader stamped go, with what is in them, and no link is followed out.
TEST(UnzipFolder, DeleteTempRemovesOnlyStampedFoldersAndNoLinkTargets) {
    testing_support::TempDir dir;
    const std::string folder = dir.File("Documents/");
    dir.Write("Documents/book.txt", "a book of the user's");
    dir.Write("Documents/book.qrm", "its side file");
    dir.Write("Documents/Novels/a.txt", "a");
    dir.Write("Documents/looks.zip-0011aabb/a.txt", "named like an archive folder, not stamped");
    dir.Write("Documents/fake.zip-00000001/.quirel-unpacked/x", "a folder for a stamp");
    dir.Write("outside/kept.txt", "keep");
    dir.Write("outside/.quirel-unpacked", "a stamp reached through a link");
    fs::create_symlink(dir.File("outside"), folder + "linked.zip-00000002");
    fs::create_directories(folder + "lnk.zip-00000003");
    fs::create_symlink(dir.File("outside/kept.txt"), folder + "lnk.zip-00000003/.quirel-unpacked");
    const std::set<std::string> before = EverythingBelow(folder);

    dir.Write("Documents/books.zip-0011aabb/.quirel-unpacked", "stamp");
    dir.Write("Documents/books.zip-0011aabb/a/inner.txt", "d");
    dir.Write("Documents/books.zip-0011aabb/inner.qrm", "e");
    fs::create_symlink(dir.File("outside"), folder + "books.zip-0011aabb/a/folder link");
    fs::create_symlink(dir.File("outside/kept.txt"), folder + "books.zip-0011aabb/file link");
    archive::DeleteTempUnzipFiles(folder);

    EXPECT_EQ(EverythingBelow(folder), before);
    EXPECT_EQ(EverythingBelow(dir.File("outside")), (std::set<std::string>{".quirel-unpacked", "kept.txt"}));
}

TEST(UnzipFolder, DeleteTempWithoutTheFolderDoesNothing) {
    testing_support::TempDir dir;
    archive::DeleteTempUnzipFiles(dir.File("missing/"));
    archive::DeleteTempUnzipFiles("");
    archive::DeleteTempUnzipFiles("relative/");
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
