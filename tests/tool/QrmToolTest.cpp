// quirel-tool qrm over side files the reader wrote, and its refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotations/BookAnnotations.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

using testing_support::RunQuirelTool;
using testing_support::TempDir;

class QrmTool : public ::testing::Test {
protected:
    // A side file with one of everything.
    std::string WriteSideFile() {
        const std::string book = dir.Write("book.txt", "text");
        annotations::BookAnnotations annotations(dir.File("data"));
        settings::ReaderSettings s;
        s.Display = 2;
        annotations.Load(book, s);
        // The quotes here and the tab in the excerpt below are there to test the JSON escaping.
        annotations.bookmarks.Add(u"Chapter \"One\"", 1, 300);
        annotations.hilights.Insert(u"a\tb", 0, 5, 9);
        // The last argument is the number of the stream that holds the note's content; it must
        // match the one opened below.
        annotations.notes.records.push_back(annotations::NoteRecord::Make(u"Note", 1, 200, 10));
        // The record went straight into the vector, so the change is marked by hand.
        annotations.notes.changed = true;
        const std::u16string content = u"hello";
        const int slot = annotations.store().OpenStream(10);
        // The size is in bytes: 5 units of 2 bytes make the 10 that the tool reports as
        // contentBytes.
        annotations.store().WriteStream(slot, content.data(), content.size() * 2);
        annotations.store().CloseStream(slot);
        const std::vector links = {annotations::LinkRecord::Make(2, 40)};
        EXPECT_TRUE(annotations.CloseBook(true, s, {1234, 1, links}));
        return annotations.SideFile();
    }
    TempDir dir;
};

TEST_F(QrmTool, PrintsTheSideFileAsJson) {
    const auto run = RunQuirelTool({"qrm", WriteSideFile()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "{\"header\": {\"version\": 20, \"position\": 1234, \"encode\": 1, \"justify\": 0, \"spare\": 0, "
              "\"display\": 2, \"chapter\": 1, \"bookmarks\": 1, \"hilights\": 1, \"notes\": 1, \"links\": 1},\n"
              " \"bookmarks\": [{\"name\": \"Chapter \\\"One\\\"\", \"chapter\": 1, \"position\": 300}],\n"
              " \"hilights\": [{\"excerpt\": \"a\\u0009b\", \"chapter\": 0, \"start\": 5, \"end\": 9}],\n"
              " \"notes\": [{\"title\": \"Note\", \"chapter\": 1, \"position\": 200, \"stream\": 10, "
              "\"contentBytes\": 10}],\n"
              " \"links\": [{\"chapter\": 2, \"position\": 40}]}\n");
}

TEST_F(QrmTool, ListsTheRecordsOnRequest) {
    const auto run = RunQuirelTool({"qrm", "--records", WriteSideFile()});
    EXPECT_EQ(run.exitCode, 0);
    // Written in this order: the note's content, then at the save the history, the
    // bookmarks, the highlights and the note list.
    EXPECT_NE(run.out.find(",\n \"records\": [{\"offset\": 65, \"stream\": 10, \"chunk\": 0, \"used\": 10}, "
                           "{\"offset\": 590, \"stream\": 3, \"chunk\": 0, \"used\": 8}, "
                           "{\"offset\": 1115, \"stream\": 0, \"chunk\": 0, \"used\": 40}, "
                           "{\"offset\": 1640, \"stream\": 1, \"chunk\": 0, \"used\": 44}, "
                           "{\"offset\": 2165, \"stream\": 2, \"chunk\": 0, \"used\": 44}]}\n"),
              std::string::npos)
        << run.out;
}

TEST_F(QrmTool, RefusesWhatIsNotASideFile) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // A file that is missing or has the wrong content gives 1, a wrong number of arguments 2. The
    // second file's length is given as 16 because its bytes contain zeros.
    const Case cases[] = {
        {{"qrm", dir.Write("foreign.qrm", "plain text")}, 1},
        {{"qrm", dir.Write("other.rec", std::string("CFB\0\0\0\0\0\0\0\0\0\x0a\0\0\0", 16))}, 1},
        {{"qrm", dir.File("missing.qrm")}, 1},
        {{"qrm"}, 2},
        {{"qrm", "a", "b"}, 2},
    };
    for (const Case& c : cases) {
        const auto run = RunQuirelTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        // A refusal prints nothing on standard output, so no half-written JSON can be taken for a
        // result.
        EXPECT_EQ(run.out, "") << c.args.back();
    }
}

}  // namespace
