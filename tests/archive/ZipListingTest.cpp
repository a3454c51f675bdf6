/*
 * Checks the rows that FillZipList makes from a zip archive, and the small rules beneath them:
 * which members count as books, how size and ratio are worded, and how the columns share a width.
 * Most archive tests write an archive into a temporary folder, pass its path to List, and compare
 * the returned rows and the stored names left in listedNames. That table is shared by the whole
 * file, so it must be read right after the List call it belongs to. The parameterized tests run
 * once per archive maker; the others use WriteZip, which lets a test set such things as a claimed
 * size or the UTF-8 flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/ZipArchive.h"
#include "support/ZipFixture.h"
#include "archive/ZipListFormat.h"
#include "archive/ZipListing.h"
#include "archive/ZipNameTable.h"
#include "support/TempDir.h"

namespace {

using archive_testing::MakeZip;
using archive_testing::ZipEntry;
using archive_testing::ZipMaker;
using archive_testing::ZipMemberSpec;

std::vector<std::u16string> ShownNames(const std::vector<archive::ZipListRow>& rows) {
    std::vector<std::u16string> names;
    for (const archive::ZipListRow& row : rows) names.push_back(row.shownName);
    return names;
}

// The names the last List filled.
archive::ZipNameTable listedNames;

// After two List calls only the second set of names is seen here. At is dereferenced unchecked,
// which holds because i stays below Size.
std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    const archive::ZipNameTable& table = listedNames;
    for (std::size_t i = 0; i < table.Size(); ++i) names.push_back(table.At(i)->storedName);
    return names;
}

// The archive object ends with this call, so the rows and names must not depend on it afterwards.
// EXPECT is used because gtest's ASSERT macros need a function returning void; after a failed Open
// the fill still runs.
std::vector<archive::ZipListRow> List(const std::string& path, std::uint32_t unzipEncode = 0) {
    archive::ZipArchive zip;
    EXPECT_TRUE(zip.Open(path)) << path;
    return archive::FillZipList(zip, unzipEncode, listedNames);
}

// Only the last ending counts, so "book.txt.zip" is refused, and the dot is required: ".txt"
// passes with nothing before it while "txt" does not. A member of size 0 or one ending in a slash
// is refused whatever its name.
TEST(ZipMemberRule, AcceptsBookEndingsOfAnyCaseWithContent) {
    struct Case {
        const char* name;
        std::uint64_t size;
        bool accepted;
    };
    const Case cases[] = {
        {"Book.TXT", 5, true},  {"a/b/c.Html", 5, true}, {"x.qrk", 1, true},
        {"d.PDB", 5, true},     {"e.prc", 5, true},      {"f.htm", 5, true},
        {".txt", 5, true},      {"readme", 5, false},    {"pic.jpg", 5, false},
        {"e.txt", 0, false},    {"txt", 5, false},       {"a.txt/", 5, false},
        {"book.txt.zip", 5, false}, {"novel.EPUB", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(archive::IsAcceptedMember(c.name, c.size), c.accepted);
    }
}

// A KB is 1000 bytes here and sizes round to the nearest: 1499 gives 1KB, 1500 gives 2KB. The
// ratio is compressed over full size, so 675 of 1500 is 45%, and a member that grew when packed
// may pass 100%.
TEST(ZipListFormat, SizeAndRatioTexts) {
    struct Case {
        std::uint64_t size, compressed;
        const char* sizeText;
        const char* ratioText;
    };
    const Case cases[] = {
        {1499, 1499, "1KB", "100%"},
        {1500, 675, "2KB", "45%"},
        {999499, 1, "999KB", "0%"},
        {999500, 1, "1000KB", "0%"},
        {1000000, 300000, "1000KB", "30%"},
        {3, 1, "0KB", "33%"},
        {100, 110, "0KB", "110%"},
        // 32-bit products would wrap here and show 7%.
        {100000000, 50000000, "100000KB", "50%"},
        {0x200000000ull, 0x100000000ull, "8589935KB", "50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(archive::ZipSizeText(c.size), c.sizeText);
        EXPECT_EQ(archive::ZipRatioText(c.compressed, c.size), c.ratioText);
    }
}

// Each result is the two text columns' and the ratio column's widths in pixels. For 280 they add
// up exactly, 155 + 80 + 45; for 300 they make 298, the largest loss allowed.
TEST(ZipListFormat, ColumnWidthsFillTheListLessAtMostTwoPixels) {
    EXPECT_EQ(archive::ZipColumnWidths(280), (std::array<int, 3>{155, 80, 45}));
    EXPECT_EQ(archive::ZipColumnWidths(300), (std::array<int, 3>{166, 85, 47}));
    EXPECT_EQ(archive::ZipColumnWidths(0), (std::array<int, 3>{0, 0, 5}));
    // At width 0 the last column still gets 5, more than the list has, so the sum rule cannot hold
    // for the narrowest lists and is asked from 9 upwards.
    for (int w = 9; w <= 3000; ++w) {
        std::array<int, 3> widths = archive::ZipColumnWidths(w);
        int sum = widths[0] + widths[1] + widths[2];
        ASSERT_TRUE(sum <= w && sum >= w - 2) << w;
    }
}

class ZipListing : public ::testing::TestWithParam<ZipMaker> {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without the tool
        // reports a skip instead of a failure. The Minizip runs are not affected.
        if (GetParam() == ZipMaker::InfoZip && !archive_testing::HaveInfoZip())
            GTEST_SKIP() << "Info-ZIP's zip is not installed (scripts/install-deps.sh installs it)";
    }
    std::string Make(const std::vector<ZipEntry>& entries) {
        std::string path = dir.File("books.zip");
        EXPECT_TRUE(MakeZip(GetParam(), path, entries));
        return path;
    }
    testing_support::TempDir dir;
};

// Of eight entries three are left: the others lack a book ending, are empty or are folders. The
// shown name drops the folders while the stored name keeps them.
TEST_P(ZipListing, ListsBookMembersOnlyWithTheirShownNames) {
    const std::string path = Make({{"Book.TXT", "chapter"}, {"readme", "read me"},
                                   {"pic.jpg", "jpeg"}, {"e.txt", ""}, {"a/", ""}, {"a/b/", ""},
                                   {"a/b/c.Html", "<p>hi</p>"}, {"x.qrk", "QRK"}});
    std::vector<archive::ZipListRow> rows = List(path);
    EXPECT_EQ(ShownNames(rows), (std::vector<std::u16string>{u"Book.TXT", u"c.Html", u"x.qrk"}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Book.TXT", "a/b/c.Html", "x.qrk"}));
}

// The two rows look alike, so only the stored name at the same index tells them apart; the table
// must keep the order of the rows.
TEST_P(ZipListing, SameFileNameInTwoFoldersGivesTwoRows) {
    std::vector<archive::ZipListRow> rows =
        List(Make({{"a/1.txt", "first"}, {"b/1.txt", "second"}}));
    EXPECT_EQ(ShownNames(rows), (std::vector<std::u16string>{u"1.txt", u"1.txt"}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"a/1.txt", "b/1.txt"}));
}

// Encode 0 reads the four bytes as two Big5 characters, while 2 makes one character of each byte,
// A4 becoming U+00A4. The stored name stays the raw bytes either way.
TEST_P(ZipListing, Big5NameBytesShowByUnzipEncode) {
    const std::string path = Make({{"dir/\xA4\xA4\xA4\xE5.txt", "text"}});
    EXPECT_EQ(ShownNames(List(path, 0)), (std::vector<std::u16string>{u"中文.txt"}));
    EXPECT_EQ(ShownNames(List(path, 2)),
              (std::vector<std::u16string>{u"\u00A4\u00A4\u00A4\u00E5.txt"}));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"dir/\xA4\xA4\xA4\xE5.txt"}));
}

TEST_P(ZipListing, AnArchiveWithoutBooksListsNothing) {
    EXPECT_TRUE(List(Make({{"readme", "x"}, {"pic.jpg", "y"}})).empty());
    // An earlier test in the same process may have left names in the shared table, so an empty
    // listing has to clear it too.
    EXPECT_EQ(listedNames.Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Makers, ZipListing,
                         ::testing::Values(ZipMaker::Minizip, ZipMaker::InfoZip),
                         [](const auto& info) { return archive_testing::MakerName(info.param); });

class ZipListingDetails : public ::testing::Test {
protected:
    testing_support::TempDir dir;
};

TEST_F(ZipListingDetails, AMillionBytesStoredInThreeHundredThousandShow1000KBAnd30Percent) {
    ZipMemberSpec member = archive_testing::MemberDeflatingTo("big.txt", 1000000, 300000);
    // The ratio text rests on exactly this many deflated bytes, 300000 of 1000000 being 30%, so
    // the fixture's result is checked before the listing's.
    ASSERT_EQ(member.compressed->size(), 300000u);
    const std::string path = dir.File("big.zip");
    ASSERT_TRUE(archive_testing::WriteZip(path, {member}));
    std::vector<archive::ZipListRow> rows = List(path);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sizeText, "1000KB");
    EXPECT_EQ(rows[0].ratioText, "30%");
}

// Sizes of 4 GiB and more are kept in the zip64 extra field of the directory.
TEST_F(ZipListingDetails, AMemberOfFiveGibibytesShowsItsZip64Size) {
    ZipMemberSpec member{"huge.txt", "only a few bytes are really here", true};
    // 5 << 30 is 5368709120 bytes, shown as 5368709KB. The data itself is far shorter, so the
    // listing must take the size from the directory and not from unpacking.
    member.claimedSize = 5ull << 30;
    const std::string path = dir.File("huge.zip");
    ASSERT_TRUE(archive_testing::WriteZip(path, {member}));
    std::vector<archive::ZipListRow> rows = List(path);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sizeText, "5368709KB");
}

TEST_F(ZipListingDetails, AUtf8FlaggedNameIsUtf8UnderEveryEncoding) {
    const std::string path = dir.File("utf8.zip");
    const std::string name = "\xE4\xB8\xAD\xE6\x96\x87.txt";
    // The last field sets the UTF-8 flag, which must outrank the encode passed to List.
    ASSERT_TRUE(archive_testing::WriteZip(path, {{name, "t", false, true}}));
    for (std::uint32_t encode : {0u, 1u, 2u, 5u}) {
        SCOPED_TRACE(encode);
        EXPECT_EQ(ShownNames(List(path, encode)), (std::vector<std::u16string>{u"中文.txt"}));
    }
}

TEST_F(ZipListingDetails, ANameTooLongToLocateIsNotListed) {
    const std::string fits = std::string(251, 'a') + ".txt";
    const std::string tooLong = std::string(252, 'b') + ".txt";
    const std::string path = dir.File("long.zip");
    // The limit lies at 255 bytes with the ending: 251 + 4 fits, 252 + 4 does not. The long name
    // goes first to show that passing over it does not end the listing.
    ASSERT_TRUE(archive_testing::WriteZip(path, {{tooLong, "x"}, {fits, "y"}}));
    List(path);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{fits}));
    archive::ZipArchive zip;
    ASSERT_TRUE(zip.Open(path));
    EXPECT_TRUE(zip.Locate(fits));
}

TEST_F(ZipListingDetails, FillingAgainStartsFromTheFirstEntry) {
    const std::string path = dir.File("twice.zip");
    ASSERT_TRUE(archive_testing::WriteZip(path, {{"1.txt", "a"}, {"2.txt", "b"}}));
    archive::ZipArchive zip;
    ASSERT_TRUE(zip.Open(path));
    archive::ZipNameTable names;
    EXPECT_EQ(archive::FillZipList(zip, 0, names).size(), 2u);
    // The first fill has already walked this open archive to its end, so the second must go back
    // to the start. It must also replace the names, or the table would hold 4.
    EXPECT_EQ(archive::FillZipList(zip, 0, names).size(), 2u);
    EXPECT_EQ(names.Size(), 2u);
}

}  // namespace
