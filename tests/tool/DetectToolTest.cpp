// quirel-tool detect: one line a book with the Encode it opens in and where that came from.

#include <gtest/gtest.h>

#include <string>

#include "book/EncodedText.h"
#include "platform/Utf.h"
#include "support/CjkProse.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

// Each output line holds the path, the Encode number, how it was reached and the encoding's name,
// parted by tabs. Only the Big5 prose is detected; the ASCII file keeps its setting.
TEST(DetectTool, SaysWhatEachBookOpensIn) {
    testing_support::TempDir dir;
    const std::string big5 = dir.Write(
        "big5.txt", book_test::Encoded(platform::Utf16ToUtf8(testing_support::kTraditionalProse), "BIG5"));
    const std::string ascii = dir.Write("plain.txt", "plain words\n");
    const testing_support::ToolResult run = testing_support::RunQuirelTool({"detect", big5, ascii});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, big5 + "\t0\tdetected\tBIG5\n" + ascii + "\t1\tkept\tASCII\n");
}

// The missing book comes first, so the line for the second one shows that the run went on after
// the failure. Exit code 1 reports a book that failed, 2 a command without books.
TEST(DetectTool, ABookItCannotOpenFailsTheRunButNotTheOthers) {
    testing_support::TempDir dir;
    const std::string ascii = dir.Write("plain.txt", "plain words\n");
    const testing_support::ToolResult run =
        testing_support::RunQuirelTool({"detect", dir.File("missing.txt"), ascii});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, ascii + "\t1\tkept\tASCII\n");
    EXPECT_EQ(testing_support::RunQuirelTool({"detect"}).exitCode, 2);
}

}  // namespace
