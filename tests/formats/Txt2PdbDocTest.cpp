#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "codec/Decoders.h"

extern char** environ;

namespace {

constexpr const char* kProgram = "txt2pdbdoc";

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Runs the program without a shell; true when it exits 0.
bool RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Words in several scripts, in an order that repeats only loosely, so that the
// compressed records hold literals, spaces folded into letters and back-references,
// and multi-byte characters fall across the 4096-byte record boundaries.
// The program writes every line end as LF, so the text has no other.
std::string MixedText(std::size_t words) {
    const char* vocabulary[] = {"the",  "reader", "\xE4\xB8\xAD\xE6\x96\x87", "\xE6\x9B\xB8",
                                "palm", "line",   "\xC3\xA9t\xC3\xA9",        "of",
                                "pages"};
    std::string text;
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < words; ++i) {
        seed = seed * 1103515245 + 12345;
        text += vocabulary[(seed >> 16) % std::size(vocabulary)];
        text += (seed >> 8) % 7 == 0 ? "\n" : " ";
    }
    return text;
}

struct RoundTrip {
    const char* name;
    std::string text;
    std::vector<std::string> options;
};

class Txt2PdbDoc : public book_test::BookFixture {};

// A book made by another program reads as the same bytes do as a text file.
TEST_F(Txt2PdbDoc, BooksReadBackToTheTextThatWentIn) {
    if (!OnPath(kProgram))
        GTEST_SKIP() << kProgram << " is not installed (apt-get install txt2pdbdoc)";
    const std::string ascii = "Chapter one\nIt was a dark night.\n\nChapter two\n";
    const RoundTrip cases[] = {
        {"compressed", MixedText(5000), {}},
        {"stored", MixedText(5000), {"-c"}},
        {"ASCII", ascii, {}},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.text, codec::kGb, "book.txt"));
        const std::u16string asText = Text();
        const std::uint32_t encodeAsText = Encode();

        std::vector<std::string> args = {kProgram};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"Round trip", dir.File("book.txt"), dir.File("book.pdb")});
        ASSERT_TRUE(RunProgram(args));
        Encode() = codec::kGb;
        ASSERT_TRUE(LoadPath(dir.File("book.pdb")));
        EXPECT_EQ(Text(), asText);
        EXPECT_EQ(Encode(), encodeAsText);
        EXPECT_TRUE(messages.texts.empty());
    }
}

}  // namespace
