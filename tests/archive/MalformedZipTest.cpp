// Archives broken in every way a file can be: the open fails, or the list shows what can
// be read and a member unpacks only with its own bytes; nothing crashes or hangs.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "archive/ZipArchive.h"
#include "archive/ZipChoice.h"
#include "archive/ZipNameTable.h"
#include "support/ZipFixture.h"
#include "archive/ZipListing.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;

// A set is walked in sorted order, not in the order written here: "The first book..." comes first,
// then "Third.", then the run of 'b'. Exercise needs only membership, so it does not matter which
// member gets which text.
const std::set<std::string> kContents = {"The first book, in words.",
                                         std::string(3000, 'b'), "Third."};

// Braced lists are evaluated left to right, so each `*it++` takes the next text. The set must keep
// at least three entries, or the iterator runs past its end.
std::string GoodArchive(const testing_support::TempDir& dir) {
    const std::string path = dir.File("good.zip");
    auto it = kContents.begin();
    EXPECT_TRUE(archive_testing::WriteZip(
        path, {{"one.txt", *it++}, {"two.txt", *it++, true}, {"dir/three.txt", *it++}}));
    return ReadFile(path);
}

// Writes the lowest byte first, as zip fields are stored: value 99 with width 2 gives 0x63, 0x00.
// The caller keeps `at + width` inside `bytes`, since operator[] does not check, and width at 8 or
// less.
void PutLe(std::string& bytes, std::size_t at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

class MalformedZip : public archive_testing::UnzipPathTest {
protected:
    void SetUp() override {
        UnzipPathTest::SetUp();
        good = GoodArchive(dir);
    }

    // Opens, lists and unpacks every row of `bytes`; a copy that comes out must be one
    // of the members' own texts. Returns the number of rows, or -1 when the open failed.
    int Exercise(const std::string& bytes) {
        const std::string path = dir.Write("bad.zip", bytes);
        archive::ZipArchive zip;
        if (!zip.Open(path)) return -1;
        archive::ZipNameTable names;
        std::vector<archive::ZipListRow> rows = archive::FillZipList(zip, 0, names);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::optional<std::string> copy = archive::ChooseZipMember(
                zip, names, row, rows[row].shownName, settings::ReaderSettings::Instance().UnzipPath);
            // A refused member is a valid outcome for a damaged archive; only a copy that was
            // really produced has its text checked.
            if (!copy) continue;
            EXPECT_EQ(kContents.count(ReadFile(*copy)), 1u);
        }
        // Clears the copies so that the next variant starts without files from this one.
        std::error_code ignored;
        fs::remove_all(unzipPath, ignored);
        return static_cast<int>(rows.size());
    }

    std::string good;
};

TEST_F(MalformedZip, WhatIsNoArchiveFailsToOpen) {
    archive::ZipArchive zip;
    EXPECT_FALSE(zip.Open(dir.File("missing.zip")));
    EXPECT_FALSE(zip.IsOpen());
    EXPECT_EQ(Exercise(""), -1);
    EXPECT_EQ(Exercise("This is a text file that calls itself a zip archive."), -1);
    // Cut just before the first central directory header: the members' data is still there, but no
    // directory lists them.
    EXPECT_EQ(Exercise(good.substr(0, good.find("PK\x01\x02"))), -1);
    // The intact archive must give three rows, which shows that the -1 results above come from the
    // damage.
    EXPECT_EQ(Exercise(good), 3);
}

// No row count is expected here; the checks are that each call returns and that Exercise accepts
// the text of any copy.
TEST_F(MalformedZip, EveryTruncationIsSurvived) {
    for (std::size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        Exercise(good.substr(0, size));
    }
}

TEST_F(MalformedZip, EveryByteCorruptedIsSurvived) {
    for (std::size_t at = 0; at < good.size(); ++at) {
        SCOPED_TRACE(at);
        for (char value : {'\x00', '\xFF', '\x80'}) {
            std::string bytes = good;
            // The byte may already hold this value, which leaves the archive intact; that passes
            // too, as no result is compared.
            bytes[at] = value;
            Exercise(bytes);
        }
    }
}

TEST_F(MalformedZip, CentralDirectoryLies) {
    // The end record lies last, so it is searched from the back; the first directory header is
    // searched from the front. The offsets in the table count from these two signatures.
    const std::size_t end = good.rfind("PK\x05\x06");
    const std::size_t directory = good.find("PK\x01\x02");
    ASSERT_NE(end, std::string::npos);
    ASSERT_NE(directory, std::string::npos);
    const struct {
        const char* what;
        std::size_t at;
        // The entry count is stored twice, in two adjacent 16-bit fields. 60000 * 0x10001 is
        // 0xEA60EA60, which sets both halves to 60000 in one 4-byte write.
        std::uint64_t value;
        int width;
    } cases[] = {
        // 0xFFFF entries makes the library read past the directory's end.
        {"entry count 0xFFFF", end + 8, 0xFFFFFFFFu, 4},
        {"entry count 60000", end + 8, 60000u * 0x10001u, 4},
        {"directory past the file", end + 16, 0x7FFFFFF0u, 4},
        {"directory size huge", end + 12, 0x7FFFFFF0u, 4},
        {"first name length huge", directory + 28, 0xFFFF, 2},
        {"first compressed size past the file", directory + 20, 0x7FFFFFF0u, 4},
        {"first local header past the file", directory + 42, 0x7FFFFFF0u, 4},
        {"first method unknown", directory + 10, 99, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        PutLe(bytes, c.at, c.value, c.width);
        // A failed open gives -1 and passes as well; what must not happen is a false count
        // producing more rows than there are members.
        EXPECT_LE(Exercise(bytes), 3);
    }
}

}  // namespace
