// Member names stored without the UTF-8 flag: their encoding told from all names together.

#include <gtest/gtest.h>

#include "archive/ZipArchive.h"
#include "archive/ZipNameEncoding.h"
#include "book/EncodedText.h"
#include "codec/Decoders.h"
#include "platform/Utf.h"
#include "support/CjkProse.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

namespace {

using archive_testing::ZipMemberSpec;

// The prose cut at its punctuation into book names, each in `charset`.
std::vector<ZipMemberSpec> ProseNames(std::u16string_view prose, const char* charset, bool utf8Flag = false) {
    std::vector<ZipMemberSpec> members;
    std::u16string name;
    for (char16_t unit : prose) {
        // A name is emitted only when a delimiter is met, so text after the last one is dropped.
        // Two delimiters in a row give no empty name.
        if (unit == u'，' || unit == u'。' || unit == u'、' || unit == u'\n') {
            if (!name.empty()) {
                const std::string utf8 = platform::Utf16ToUtf8(name) + ".txt";
                // Flagged names stay in UTF-8, and `charset` is then not used.
                members.push_back({utf8Flag ? utf8 : book_test::Encoded(utf8, charset), "text", false, utf8Flag});
            }
            name.clear();
            continue;
        }
        name += unit;
    }
    return members;
}

// Passes the members through a real archive on disk, so detection sees the names as a reader of
// the file would. No value means that the names gave no answer. The folder is declared before the
// archive object and therefore outlives it.
std::optional<std::uint32_t> Detect(const std::vector<ZipMemberSpec>& members) {
    testing_support::TempDir dir;
    const std::string path = dir.File("names.zip");
    EXPECT_TRUE(archive_testing::WriteZip(path, members));
    archive::ZipArchive zip;
    EXPECT_TRUE(zip.Open(path));
    return archive::DetectZipNameEncode(zip);
}

// Each charset gets names cut from prose in its own language, since one short name may be valid in
// several encodings. The last two cases expect no value: flagged names already state their
// encoding, and plain ASCII letters hold nothing that tells these charsets apart.
TEST(ZipNameEncodingTest, GbkBig5AndShiftJisNamesAreToldApart) {
    using testing_support::kJapaneseProse;
    using testing_support::kSimplifiedProse;
    using testing_support::kTraditionalProse;
    struct Case {
        const char* what;
        std::vector<ZipMemberSpec> members;
        std::optional<std::uint32_t> encode;
    };
    const Case cases[] = {
        {"GBK", ProseNames(kSimplifiedProse, "GBK"), codec::kGb},
        {"Big5", ProseNames(kTraditionalProse, "BIG5"), codec::kBig5},
        {"Shift-JIS", ProseNames(kJapaneseProse, "SHIFT_JIS"), codec::kShiftJis},
        {"flagged UTF-8 is left out", ProseNames(kSimplifiedProse, "UTF-8", true), std::nullopt},
        {"ASCII only", {{"a.txt", "x"}, {"chapter two.txt", "y"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Detect(c.members), c.encode);
    }
}

}  // namespace
