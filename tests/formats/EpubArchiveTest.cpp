#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/EpubArchive.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

namespace {

using archive_testing::ZipMemberSpec;

// Members are found through the table read at open: by the name as stored, by the path a
// reference resolves to, and, of two entries that store one name, the first.
TEST(EpubArchive, MembersAreFoundByNameAndByTheirPath) {
    const std::vector<ZipMemberSpec> members = {
        {"OEBPS/a.xhtml", "first a"},
        {"OEBPS/./b.xhtml", "b, written with a dot"},
        {"OEBPS//c.xhtml", "c, with an empty step"},
        {"OEBPS/a.xhtml", "second a"},
        {"OEBPS/d.xhtml", "d as stored"},
        {"OEBPS/./d.xhtml", "d written otherwise"},
        {"../e.xhtml", "outside"},
    };
    const struct {
        const char* member;
        const char* bytes;  // nullptr: missing
    } cases[] = {
        {"OEBPS/a.xhtml", "first a"},
        {"OEBPS/b.xhtml", "b, written with a dot"},
        {"OEBPS/./b.xhtml", "b, written with a dot"},
        {"OEBPS/c.xhtml", "c, with an empty step"},
        {"OEBPS/d.xhtml", "d as stored"},
        {"OEBPS/./d.xhtml", "d written otherwise"},
        {"e.xhtml", "outside"},  // references resolve ".." at the top to the top
        {"OEBPS/A.xhtml", nullptr},
    };
    testing_support::TempDir dir;
    const std::string path = dir.File("book.epub");
    ASSERT_TRUE(archive_testing::WriteZip(path, members));
    formats::EpubArchive archive;
    ASSERT_TRUE(archive.Open(path));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        std::string bytes;
        const formats::MemberRead read = archive.Read(c.member, 1000, bytes);
        EXPECT_EQ(archive.Has(c.member), c.bytes != nullptr);
        if (!c.bytes) {
            EXPECT_EQ(read, formats::MemberRead::kMissing);
            continue;
        }
        EXPECT_EQ(read, formats::MemberRead::kRead);
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_EQ(archive.SizeOf(c.member), std::string(c.bytes).size());
        EXPECT_EQ(archive.ReadStart(c.member, 2, bytes), formats::MemberRead::kRead);
        EXPECT_EQ(bytes, std::string(c.bytes).substr(0, 2));
    }
}

}  // namespace
