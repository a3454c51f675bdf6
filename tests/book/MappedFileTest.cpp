#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "input/MappedFile.h"
#include "support/TempDir.h"

namespace {

// A file cut short by another program while its mapping is read: what lay past the new end
// reads as zeros instead of killing the reader with SIGBUS, and the mapping says so.
TEST(MappedFile, AFileCutShortReadsZerosPastItsEndAndSaysSo) {
    testing_support::TempDir dir;
    const std::string path = dir.Write("book.txt", std::string(3 << 20, 'x'));
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    input::MappedFile mapped;
    ASSERT_TRUE(mapped.Map(fd, 100, (3 << 20) - 100));
    EXPECT_EQ(mapped.data()[0], 'x');
    EXPECT_FALSE(mapped.Truncated());
    ASSERT_EQ(truncate(path.c_str(), 1 << 20), 0);
    std::size_t zeros = 0;
    for (std::size_t i = 0; i < mapped.size(); i += 512) zeros += mapped.data()[i] == 0;
    EXPECT_GT(zeros, 0u);
    EXPECT_EQ(mapped.data()[1000], 'x') << "the part still in the file";
    EXPECT_TRUE(mapped.Truncated());
    // A second mapping has its own mark.
    input::MappedFile other;
    ASSERT_TRUE(other.Map(fd, 0, 1 << 20));
    EXPECT_FALSE(other.Truncated());
    close(fd);
}

}  // namespace
