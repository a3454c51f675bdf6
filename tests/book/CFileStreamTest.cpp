/*
 * Checks CFileStream against real files: what the mode bits allow, how position and length move,
 * and when the system handle is released. Most tests open a stream on a file in a temporary
 * folder, work through it, close it and compare the bytes left on disk. Some reuse one stream for
 * several opens, relying on Open to close the file held before. The descriptor count reads /proc,
 * which ties these tests to Linux.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "input/CFileStream.h"
#include "support/TempDir.h"

namespace {

using input::CFileStream;
using input::kBadPosition;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;

// The directory walk holds a descriptor of its own, which is counted too. Only the difference
// between two counts means anything.
std::size_t OpenDescriptorCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

struct ModeCase {
    std::uint32_t mode;
    bool fileExists;
    bool opens;
    const char* contentsAfter;  // null: the file does not exist afterwards
};

// The books' mode, the record file's two modes, and the creation bits on their own.
constexpr ModeCase kModeCases[] = {
    {0x8020, true, true, "abc"},
    {0x8020, false, false, nullptr},
    {0x8042, true, true, "abc"},
    {0x8042, false, false, nullptr},
    {0x9042, true, true, ""},
    {0x9042, false, true, ""},
    {0x3042, true, true, "abc"},
    {0x3042, false, true, ""},
    {0x2042, false, false, nullptr},
};

// By the table, 0x1000 creates a missing file and empties an existing one (0x9042). Adding 0x2000
// keeps the old contents (0x3042), while 0x2000 without 0x1000 creates nothing (0x2042).
TEST(CFileStream, OpenModesDecideCreationAndTruncation) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mode << " exists " << c.fileExists);
        TempDir dir;
        std::string path = c.fileExists ? dir.Write("f.qrm", "abc") : dir.File("f.qrm");
        CFileStream stream;
        EXPECT_EQ(stream.Open(path, c.mode), c.opens);
        EXPECT_EQ(stream.isOpen, c.opens ? 1 : 0);
        EXPECT_EQ(stream.handle != CFileStream::kInvalidHandle, c.opens);
        // The path is kept even when the open failed; only Close clears it.
        EXPECT_EQ(stream.filePath, path);
        stream.Close();
        ASSERT_EQ(FileExists(path), c.contentsAfter != nullptr);
        if (c.contentsAfter) {
            EXPECT_EQ(ReadFile(path), c.contentsAfter);
        }
    }
}

// The low bits pick the access: 0x8020 reads only, 0x8041 writes only, and 0x8003 allows neither.
// The one write that succeeds starts at position 0 without emptying the file, so "abc" ends as
// "xbc".
TEST(CFileStream, AccessBitsLimitReadAndWrite) {
    TempDir dir;
    std::string path = dir.Write("f.txt", "abc");
    char byte = 0;
    CFileStream stream;
    ASSERT_TRUE(stream.Open(path, 0x8020));
    EXPECT_FALSE(stream.Write("x", 1));
    EXPECT_EQ(stream.Read(&byte, 1), 1u);
    ASSERT_TRUE(stream.Open(path, 0x8041));
    EXPECT_EQ(stream.Read(&byte, 1), 0u);
    EXPECT_TRUE(stream.Write("x", 1));
    ASSERT_TRUE(stream.Open(path, 0x8003));
    EXPECT_EQ(stream.Read(&byte, 1), 0u);
    EXPECT_FALSE(stream.Write("x", 1));
    stream.Close();
    EXPECT_EQ(ReadFile(path), "xbc");
}

TEST(CFileStream, WriteSeekReadAndSetLength) {
    TempDir dir;
    std::string path = dir.File("f.qrm");
    CFileStream stream;
    ASSERT_TRUE(stream.Open(path, 0x9042));
    ASSERT_TRUE(stream.Write("hello world", 11));
    EXPECT_TRUE(stream.Write("", 0));
    EXPECT_EQ(stream.GetPosition(), 11u);
    // Five back from the end of 11 bytes is 6, where "world" starts.
    EXPECT_EQ(stream.Seek(-5, input::kFromEnd), 6u);
    EXPECT_EQ(stream.GetLength(), 11u);
    EXPECT_EQ(stream.GetPosition(), 6u) << "GetLength keeps the position";
    char word[8] = {};
    EXPECT_EQ(stream.Read(word, 0), 0u);
    EXPECT_EQ(stream.Read(word, sizeof word), 5u) << "a read stops at the end of the file";
    EXPECT_STREQ(word, "world");
    // The read ended at 11, so this gives 8. Going back 20 from there would land before the start
    // of the file and is refused.
    EXPECT_EQ(stream.Seek(-3, input::kFromCurrent), 8u);
    EXPECT_EQ(stream.Seek(-20, input::kFromCurrent), kBadPosition);
    EXPECT_EQ(stream.GetPosition(), 8u) << "a failed seek leaves the position";
    EXPECT_EQ(stream.Seek(0, 3), kBadPosition);
    // Setting the length also moves the position to the new end, here from 8 back to 5.
    ASSERT_TRUE(stream.SetLength(5));
    EXPECT_EQ(stream.GetPosition(), 5u);
    EXPECT_EQ(stream.GetLength(), 5u);
    ASSERT_TRUE(stream.SetLength(7));
    stream.Close();
    // Growing from 5 to 7 fills with zero bytes. The explicit length is needed because a plain
    // literal would stop at the first of them.
    EXPECT_EQ(ReadFile(path), std::string("hello\0\0", 7));
}

// After Close each call must give its own failure value, and a second Close must do no harm.
TEST(CFileStream, ClosedStreamRefusesEverything) {
    TempDir dir;
    std::string path = dir.Write("f.txt", "abc");
    CFileStream stream;
    ASSERT_TRUE(stream.Open(path, 0x8042));
    stream.Close();
    EXPECT_EQ(stream.handle, CFileStream::kInvalidHandle);
    EXPECT_EQ(stream.isOpen, 0);
    EXPECT_TRUE(stream.filePath.empty());
    char byte = 0;
    EXPECT_EQ(stream.Read(&byte, 1), 0u);
    EXPECT_FALSE(stream.Write("x", 1));
    EXPECT_EQ(stream.Seek(0, input::kFromBegin), kBadPosition);
    EXPECT_EQ(stream.GetLength(), kBadPosition);
    EXPECT_FALSE(stream.SetLength(0));
    stream.Close();
}

TEST(CFileStream, ReopenAndDestructionReleaseTheHandle) {
    TempDir dir;
    std::string first = dir.Write("a.txt", "a");
    std::string second = dir.Write("b.txt", "b");
    std::size_t before = OpenDescriptorCount();
    {
        CFileStream stream;
        // The last round has i = 49, which is odd, so `first` is the file left open. One extra
        // descriptor after 50 opens shows that each reopen closed the one before.
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(stream.Open(i % 2 ? first : second, 0x8020));
        EXPECT_EQ(stream.filePath, first);
        EXPECT_EQ(OpenDescriptorCount(), before + 1);
        EXPECT_FALSE(stream.Open(dir.File("missing.txt"), 0x8020));
        EXPECT_EQ(stream.handle, CFileStream::kInvalidHandle) << "the first handle was closed";
        // Left open on purpose, so that the count after the block tests the destructor.
        ASSERT_TRUE(stream.Open(first, 0x8020));
    }
    EXPECT_EQ(OpenDescriptorCount(), before);
}

// Started programs (the dictionary) must not inherit the book or record file.
TEST(CFileStream, HandlesAreNotInherited) {
    TempDir dir;
    CFileStream stream;
    ASSERT_TRUE(stream.Open(dir.Write("f.txt", "a"), 0x8020));
    // FD_CLOEXEC makes the system close the descriptor when the process executes another program.
    EXPECT_TRUE(fcntl(stream.handle, F_GETFD) & FD_CLOEXEC);
}

// A folder would report a huge or meaningless length, and opening a pipe would wait for
// a writer.
TEST(CFileStream, OnlyRegularFilesOpen) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder.txt"));
    ASSERT_EQ(mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
    CFileStream stream;
    EXPECT_FALSE(stream.Open(dir.File("folder.txt"), 0x8020));
    EXPECT_FALSE(stream.Open(dir.File("pipe.txt"), 0x8020));
    // Linux opens a pipe at once when both reading and writing are asked for, so here no wait
    // gives it away and the file's type has to be checked.
    EXPECT_FALSE(stream.Open(dir.File("pipe.txt"), 0x8042));
    EXPECT_EQ(stream.isOpen, 0);
}

}  // namespace
