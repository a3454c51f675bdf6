#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BookFixture.h"
#include "codec/Decoders.h"

namespace {

using book_test::BookFixture;

// The bytes this process has read from files so far, as the kernel counts them.
std::uint64_t BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

class ReadPasses : public BookFixture {};

// A large file is read at most once: the bytes taken for the UTF-8 verdict and the count
// are the ones decoded (a mapped file is not read at all).
TEST_F(ReadPasses, TwentyMegabyteBookIsReadAtMostOnce) {
    constexpr std::size_t kSize = 20'000'000;
    std::string line = "\xB0\xA1\xB0\xA2 GB 2312 text\r\n";
    std::string gb;
    while (gb.size() + line.size() <= kSize) gb += line;
    struct PassCase {
        const char* name;
        std::string bytes;
        double passes;
    };
    const PassCase cases[] = {
        {"GB, no mark", gb, 1},
        // The number of passes does not depend on the size; a smaller file saves time.
        {"UTF-8 mark", "\xEF\xBB\xBF" + std::string(kSize / 10, 'a'), 1},
        {"UTF-16 mark", "\xFF\xFE" + std::string(kSize / 10, 'a'), 1},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.Write("big.txt", c.bytes);
        std::uint64_t before = BytesReadByProcess();
        ASSERT_TRUE(LoadPath(path));
        double passes = double(BytesReadByProcess() - before) / double(c.bytes.size());
        RecordProperty(c.name, std::to_string(passes));
        EXPECT_LE(passes, c.passes + 0.001);
    }
}

}  // namespace
