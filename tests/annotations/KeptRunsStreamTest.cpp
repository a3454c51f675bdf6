// The runs of a long text in its side file's stream 4: what the reader writes is what it
// reads back, byte for byte as laid down, and a stream that no book can have gives no
// runs while the rest of the store loads as before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreBytes.h"
#include "annotations/BookAnnotations.h"
#include "support/TempDir.h"

namespace {

using namespace store_test;
using testing_support::ReadFile;
using testing_support::TempDir;

// Checks how the kept runs of a long text are stored in stream 4 of the side file, in both
// directions. RunsBytes builds the expected stream independently of the code under test, and the
// fixture's Load puts chosen bytes on disk and reads them through BookAnnotations. The first test
// saves, looks for those bytes in the file and loads them again; the second feeds damaged streams
// beside one valid bookmark, which must load every time.
std::string Le64(std::uint64_t v) { return Le32(static_cast<std::uint32_t>(v)) + Le32(static_cast<std::uint32_t>(v >> 32)); }

std::string RunsBytes(std::uint64_t size, std::uint32_t count, const std::vector<std::uint32_t>& units) {
    // The head takes 8 + 8 + 4 + 4 + 4 = 28 bytes and each unit 4 more, so three units make the 40
    // bytes used below. The count is passed apart from the units so that a test can make the two
    // disagree.
    std::string bytes = Le64(size) + Le64(1798190486) + Le32(123456789) + Le32(1) + Le32(count);
    for (std::uint32_t u : units) bytes += Le32(u);
    return bytes;
}

class KeptRunsStreamTest : public ::testing::Test {
protected:
    KeptRunsStreamTest() : book(dir.Write("story.txt", "text")), annotations(dir.File("data")) {}

    annotations::SavedReading Load(const std::string& bytes) {
        dir.Write("story.qrm", bytes);
        // The store is closed before loading, so each call starts from the bytes just written and
        // not from a store left open by an earlier case.
        annotations.Close();
        settings::ReaderSettings s;
        return annotations.Load(book, s);
    }

    // Must stay the first member: members are initialised in declaration order, and both others
    // take paths from it.
    TempDir dir;
    std::string book;
    // This member and book share their names with namespaces. Qualified names such as
    // book::KeptRuns still work, because a name before :: is looked up only among namespaces and
    // types.
    annotations::BookAnnotations annotations;
};

TEST_F(KeptRunsStreamTest, WhatIsSavedIsReadBackAndLaidDownAsDocumented) {
    settings::ReaderSettings s;
    annotations.Load(book, s);
    const book::KeptRuns runs{3000000, 1798190486, 123456789, 1, {900000, 800000, 700000}};
    annotations.bookmarks.Add(u"Kept", 0, 42);
    ASSERT_TRUE(annotations.CloseBook(true, s, {1200000, 0, {}, &runs}));
    const std::string file = ReadFile(dir.File("story.qrm"));
    // The slot is searched for anywhere in the file, since its place depends on what was saved
    // before it.
    EXPECT_NE(file.find(Le32(4) + Le32(0) + Le32(40) + RunsBytes(3000000, 3, runs.units)), std::string::npos)
        << "stream 4, chunk 0, 40 bytes: size, time, Encode, count, units";

    const annotations::SavedReading saved = Load(file);
    EXPECT_EQ(saved.position, 1200000u);
    EXPECT_EQ(annotations.bookmarks.size(), 1u);
    EXPECT_EQ(saved.runs.fileSize, runs.fileSize);
    EXPECT_EQ(saved.runs.modifiedSeconds, runs.modifiedSeconds);
    EXPECT_EQ(saved.runs.modifiedNanoseconds, runs.modifiedNanoseconds);
    EXPECT_EQ(saved.runs.encode, runs.encode);
    EXPECT_EQ(saved.runs.units, runs.units);

    // A save of a book that has no runs leaves the kept ones as they are.
    ASSERT_TRUE(annotations.CloseBook(true, s, {1200000, 0, {}, nullptr}));
    // A null runs pointer means "leave them", which differs from passing an empty list.
    EXPECT_EQ(Load(ReadFile(dir.File("story.qrm"))).runs.units, runs.units);
}

TEST_F(KeptRunsStreamTest, AStreamNoBookCanHaveGivesNoRuns) {
    HeaderFields one;
    one.bookmarks = 1;
    const std::string lists = FileHeader() + UserHeader(one) + Slot(0, 0, 40, Bookmark("B", 0, 7));
    const std::string three = RunsBytes(3000000, 3, {900000, 800000, 700000});
    struct Case {
        const char* what;
        std::string stream;
        std::size_t runs;
    };
    // The units add up to 2400000, which fits a file of 3000000 bytes but not one of 2000000. A
    // count of 0x80000000 times 4 wraps to 0 in 32 bits, so a length check done in that width
    // would let it through. Bytes beyond the count are ignored, as a shorter rewrite may leave
    // them.
    const Case cases[] = {
        {"as written", Slot(4, 0, 40, three), 3},
        {"a longer old tail behind a shorter rewrite",
         Slot(4, 0, 44, RunsBytes(3000000, 2, {900000, 800000, 700000, 600000})), 2},
        {"no runs", Slot(4, 0, 28, RunsBytes(3000000, 0, {})), 0},
        {"a count over the stream", Slot(4, 0, 40, RunsBytes(3000000, 4, {900000, 800000, 700000})), 0},
        {"more runs than the longest book", Slot(4, 0, 40, RunsBytes(3000000, 0x80000000, {1, 1, 1})), 0},
        {"more units than the file has bytes", Slot(4, 0, 40, RunsBytes(2000000, 3, {900000, 800000, 700000})), 0},
        {"the head cut short", Slot(4, 0, 20, three.substr(0, 20)), 0},
        {"a chunk of impossible size", Slot(4, 0, 600, three), 0},
    };
    for (const Case& c : cases) {
        const annotations::SavedReading saved = Load(lists + c.stream);
        EXPECT_EQ(saved.runs.units.size(), c.runs) << c.what;
        EXPECT_EQ(annotations.bookmarks.size(), 1u) << c.what << ": the lists load as before";
    }
}

}  // namespace
