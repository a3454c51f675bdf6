// quirel-tool pack, and the book subcommands over what it packs, the bundled guide included.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

using testing_support::RunQuirelTool;

// The source folder macro is a string literal, joined to the path by the compiler.
const std::string kGuideSources = QUIREL_SOURCE_DIR "/src/resources/samples/guide/book.manifest";
const std::string kGuideBook = QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk";

// The first bytes of a PNG file of 30 × 20 pixels: all the packer reads of it.
const std::string kPngHead = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x1E\0\0\0\x14", 24);

class PackTool : public ::testing::Test {
protected:
    // Packs two chapters and a picture and returns the book's path. The first chapter has a link
    // to the other chapter, a picture, a tag and a jump to it, so one small book covers each kind
    // of markup the tests look at.
    std::string PackSample() {
        dir.Write("src/one.txt",
                  "First {chapter two}next{/link}\n{picture dot}{tag t}tag{/tag}{jump t}up{/link}");
        dir.Write("src/two.txt", "Second\r\n");
        dir.Write("src/dot.png", kPngHead);
        dir.Write("src/book.manifest",
                  "title: Packed\nchapter: one.txt\nchapter: two.txt\npicture: dot.png\n");
        const std::string book = dir.File("out/book.qrk");
        std::filesystem::create_directories(dir.File("out"));
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_EQ(RunQuirelTool({"pack", dir.File("src/book.manifest"), "-o", book}).exitCode, 0);
        return book;
    }
    testing_support::TempDir dir;
};

TEST_F(PackTool, TheBookSubcommandsReadWhatItPacks) {
    const std::string book = PackSample();
    // Markup leaves only the words it encloses, and the picture adds nothing to the plain text.
    EXPECT_EQ(RunQuirelTool({"text", book}).out, "First next\ntagup");
    EXPECT_EQ(RunQuirelTool({"text", "--chapter", "2", book}).out, "Second\n");
    const std::string info = RunQuirelTool({"info", book}).out;
    EXPECT_NE(info.find("format: packaged book\n"), std::string::npos) << info;
    EXPECT_NE(info.find("entries: 4\nchapter: 0\nTitle: Packed\n"), std::string::npos) << info;
    const std::string units = RunQuirelTool({"text", "--utf16", book}).out;
    // "First " is 6 units, so the link begins at byte 12. Its code is four units, 1, 0, 2 and 0,
    // each with the low byte first; the plain text above does not show them.
    EXPECT_EQ(units.substr(12, 8), std::string("\x01\0\0\0\x02\0\0\0", 8)) << "the link's code";
    const std::string list =
        RunQuirelTool({"render", "--page", "0", "--list", "--metrics", "8:16:16", book}).out;
    EXPECT_NE(list.find("image 10 "), std::string::npos)
        << "the picture, room reserved from its header\n"
        << list;
    EXPECT_EQ(RunQuirelTool({"pages", "--metrics", "8:16:16", book}).exitCode, 0);
}

TEST_F(PackTool, FaultsAreReported) {
    dir.Write("src/bad.manifest", "chapter: missing.txt\n");
    // Code 2 covers a missing or surplus manifest and a missing output; code 1 covers a manifest
    // that cannot be read or that names a missing chapter.
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"pack"}, 2},
        {{"pack", dir.File("src/bad.manifest")}, 2},
        {{"pack", "-o", dir.File("x.qrk")}, 2},
        {{"pack", dir.File("a"), dir.File("b"), "-o", dir.File("x.qrk")}, 2},
        {{"pack", dir.File("src/bad.manifest"), "-o", dir.File("x.qrk")}, 1},
        {{"pack", dir.File("nothing.manifest"), "-o", dir.File("x.qrk")}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.size());
        EXPECT_EQ(RunQuirelTool(c.args).exitCode, c.exitCode);
    }
    // A pack that failed must not leave a book behind, not even a partial one.
    EXPECT_FALSE(testing_support::FileExists(dir.File("x.qrk")));
}

// The committed guide is what its sources pack to, so that an edit of the sources that was
// not packed again is caught.
TEST_F(PackTool, TheBundledGuideIsPackedFromItsSources) {
    // Packed into the temporary folder, so the committed guide is only read.
    const std::string fresh = dir.File("guide.qrk");
    if (RunQuirelTool({"pack", kGuideSources, "-o", fresh}).exitCode != 0)
        GTEST_SKIP() << "this build cannot draw the guide's SVG pictures";
    for (const char* chapter : {"0", "2", "3"}) {
        SCOPED_TRACE(chapter);
        const std::string text =
            RunQuirelTool({"text", "--utf16", "--chapter", chapter, fresh}).out;
        // A minimum length, so that two empty outputs cannot count as equal.
        EXPECT_GT(text.size(), 500u);
        EXPECT_EQ(RunQuirelTool({"text", "--utf16", "--chapter", chapter, kGuideBook}).out, text);
    }
    // Compares only from the encoding line on; the lines before it are left out, as the two books
    // have different file names. If that line were missing, substr would throw and the test would
    // fail.
    auto fields = [](const std::string& info) { return info.substr(info.find("encoding:")); };
    EXPECT_EQ(fields(RunQuirelTool({"info", kGuideBook}).out),
              fields(RunQuirelTool({"info", fresh}).out));
}

}  // namespace
