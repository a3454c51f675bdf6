#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "support/PalmDatabaseWriter.h"
#include "support/TempDir.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using book_test::Utf16Le;

struct ToolRun {
    // Stays -1 when the tool did not exit by itself, for example when a signal ended it.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Inside single quotes the shell leaves everything alone except the quote itself, which is closed,
// escaped and reopened: it's becomes 'it'\''s'. An empty argument becomes '' and so is still
// passed.
std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ToolRun RunTool(const TempDir& dir, const std::vector<std::string>& args) {
    std::string command = Quoted(std::string(QUIREL_BIN_DIR) + "/quirel-tool");
    for (const std::string& arg : args) command += " " + Quoted(arg);
    // Every run writes to the same two files, so they are read before returning; a test's book
    // must not use their names.
    command += " >" + Quoted(dir.File("out")) + " 2>" + Quoted(dir.File("err"));
    int status = std::system(command.c_str());
    ToolRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadFile(dir.File("out"));
    run.err = ReadFile(dir.File("err"));
    return run;
}

class QuirelTool : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(QuirelTool, ExitCodes) {
    std::string book = dir.Write("book.txt", "text");
    std::string other = dir.Write("book.doc", "text");
    struct ExitCase {
        std::vector<std::string> args;
        int exitCode;
        const char* errorPart;
    };
    // Code 1 is for a book that cannot be read, 2 for a wrong command line. An empty error part is
    // found in any text, so those cases check the exit code alone.
    const ExitCase cases[] = {
        {{"text", book}, 0, ""},
        {{"info", "--encode", "3", book}, 0, ""},
        {{"text", dir.File("missing.txt")}, 1, "cannot open"},
        {{"text", other}, 1, "no loader"},
        {{"info", dir.Path()}, 1, "quirel-tool:"},
        {{"text"}, 2, "no book"},
        {{"text", "--encode", "6", book}, 2, "--encode"},
        {{"text", "--encode"}, 2, "--encode"},
        {{"text", "--bogus", book}, 2, "--bogus"},
        {{"info", "--utf16", book}, 2, "--utf16"},
        {{"text", book, book}, 2, "more than one"},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        ToolRun run = RunTool(dir, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
    }
}

TEST_F(QuirelTool, TextWritesLfLineEndsAsUtf8) {
    std::string book = dir.Write("book.txt", "a\nb\r\nc\rd\n\ne\r");
    ToolRun run = RunTool(dir, {"text", book});
    EXPECT_EQ(run.exitCode, 0);
    // LF, CR LF and a lone CR each become one LF, and the empty line between "d" and "e" is kept.
    EXPECT_EQ(run.out, "a\nb\nc\nd\n\ne\n");

    std::string wide = dir.Write("wide.txt", Utf16Le(u"\u4E00\uFFFF\xD800x\U0001F600\r\n"));
    run = RunTool(dir, {"text", wide});
    // The lone surrogate has no UTF-8 form and comes out as U+FFFD, EF BF BD. U+FFFF is kept as it
    // is, and the surrogate pair becomes one four-byte sequence.
    EXPECT_EQ(run.out, "\xE4\xB8\x80\xEF\xBF\xBF\xEF\xBF\xBDx\xF0\x9F\x98\x80\n");
}

TEST_F(QuirelTool, Utf16WritesTheUnitsUnchanged) {
    std::string book = dir.Write("book.txt", "a\nb\r\n");
    ToolRun run = RunTool(dir, {"text", "--utf16", book});
    EXPECT_EQ(run.exitCode, 0);
    // The units are those of the loaded text, where a lone LF has become CR and CR LF has stayed.
    // Five units make 10 bytes, a length that must be given because of the zeros.
    EXPECT_EQ(run.out, std::string("a\0\r\0b\0\r\0\n\0", 10));

    std::u16string units = u"\uFFFF\xD800\r\n";
    std::string wide = dir.Write("wide.txt", Utf16Le(units));
    run = RunTool(dir, {"text", "--utf16", wide});
    // The file starts with a two-byte order mark that is not part of the text, so it is cut from
    // the expected bytes.
    EXPECT_EQ(run.out, Utf16Le(units).substr(2));
}

TEST_F(QuirelTool, InfoShowsTheEncodingTheLoadLeftInForce) {
    std::string book = dir.Write("My.Story.TXT", "plain\n");
    ToolRun run = RunTool(dir, {"info", "--encode", "2", book});
    EXPECT_EQ(run.exitCode, 0);
    // Only the last extension is taken off the title, whatever its case. The 6 units are five
    // letters and the line end.
    EXPECT_EQ(run.out, "format: text\ntitle: My.Story\nencoding: Chinese (Big 5)\nunits: 6\n");

    std::string wide = dir.Write("wide.txt", Utf16Le(u"ab"));
    run = RunTool(dir, {"info", wide});
    // The byte order mark selects Unicode without any option and is not counted among the units.
    EXPECT_EQ(run.out, "format: text\ntitle: wide\nencoding: Unicode\nunits: 2\n");
}

TEST_F(QuirelTool, PalmDocAndHtmlBooksReadAsTheReaderLoadsThem) {
    std::string palm =
        dir.Write("Story.pdb", testing_support::PalmDocBook(1, {"one\ntwo"}).Bytes());
    ToolRun run = RunTool(dir, {"info", palm});
    EXPECT_EQ(run.out, "format: Palm DOC\ntitle: Story\nencoding: Chinese (GB)\nunits: 7\n");
    run = RunTool(dir, {"text", palm});
    EXPECT_EQ(run.out, "one\ntwo");

    std::string html = dir.Write("page.HTM", "<body>a<br>b &amp; c");
    run = RunTool(dir, {"info", html});
    // The text, and the codes of its block and its run style (12 units).
    EXPECT_EQ(run.out, "format: HTML\ntitle: page\nencoding: Chinese (GB)\nunits: 20\n");
    run = RunTool(dir, {"text", html});
    EXPECT_EQ(run.out, "a\nb & c\n");

    std::string bad = dir.Write("bad.prc", "not a database");
    run = RunTool(dir, {"text", bad});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "quirel-tool: This is not a Palm document file!\n");
}

TEST_F(QuirelTool, PocketWordBooksReadAsTheReaderLoadsThem) {
    const std::string sample = std::string(QUIREL_TEST_DATA_DIR) + "/ffc.psw";
    ToolRun run = RunTool(dir, {"info", sample});
    EXPECT_EQ(run.out, "format: Pocket Word\ntitle: ffc\nencoding: Chinese (GB)\nunits: 190\n");
    run = RunTool(dir, {"text", sample});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, 37), "file format commons psw Pocket Word\n0");
    // As many bytes as units, because this sample's text is plain ASCII.
    EXPECT_EQ(run.out.size(), 190u);

    // An RTF text under a Pocket Word extension: the escaped byte E9 becomes é, two bytes in
    // UTF-8, and \par a line end.
    std::string rtf = dir.Write("note.PWI", "{\\rtf1 caf\\'e9\\par}");
    run = RunTool(dir, {"text", rtf});
    EXPECT_EQ(run.out, "caf\xC3\xA9\n");
}

}  // namespace
