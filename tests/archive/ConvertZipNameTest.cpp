/*
 * Feeds raw member names to archive::ConvertZipName and compares the UTF-16 text that comes back.
 * A set UTF-8 flag decides alone; without it the unzipEncode number picks Big5 pairs (0), GB pairs
 * (1), UTF-8 (5) or, for 2, 3 and 9, one character per byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "archive/ConvertZipName.h"

namespace {

struct NameCase {
    const char* what;
    // Holds raw bytes, possibly with a NUL inside, so such a row must pass its length; a plain
    // literal would end at the NUL.
    std::string bytes;
    bool utf8Flag;
    std::uint32_t unzipEncode;
    std::u16string text;
};

TEST(ConvertZipName, FollowsTheFlagThenUnzipEncode) {
    // Read as pairs these four bytes give two characters, read singly they give four, so the
    // length alone tells the two readings apart.
    const std::string big5 = "\xA4\xA4\xA4\xE5";
    const std::string utf8 = "\xE4\xB8\xAD\xE6\x96\x87";
    const NameCase cases[] = {
        {"Big5 pairs under 0", big5, false, 0, u"中文"},
        {"Big5 bytes under 2 stand for themselves", big5, false, 2, u"\u00A4\u00A4\u00A4\u00E5"},
        {"Shift-JIS and EUC values take bytes too", big5, false, 3, u"\u00A4\u00A4\u00A4\u00E5"},
        {"an unknown value takes bytes", big5, false, 9, u"\u00A4\u00A4\u00A4\u00E5"},
        {"GB 2312 pairs under 1", "\xD6\xD0\xCE\xC4", false, 1, u"中文"},
        {"a GBK pair outside GB 2312 under 1", "\x81\x40.txt", false, 1, u"丂.txt"},
        {"UTF-8 under 5", utf8, false, 5, u"中文"},
        {"the UTF-8 flag wins over Big5", utf8, true, 0, u"中文"},
        {"the UTF-8 flag wins over bytes", utf8, true, 2, u"中文"},
        {"ASCII passes through Big5", "Book.TXT", false, 0, u"Book.TXT"},
        {"Big5 bytes 0x80..0x88 stand for themselves", "\x80\x88", false, 0, u"\u0080\u0088"},
        {"a Big5 lead at the very end is dropped", "ab\xA4", false, 0, u"ab"},
        {"a GB lead at the very end is dropped", "ab\xD6", false, 1, u"ab"},
        {"a broken Big5 pair keeps the byte that broke it", "\xA4\x30z", false, 0, u"\uFFFF" "0z"},
        {"broken UTF-8 is replaced", "a\xC3(", true, 2, u"a\uFFFD("},
        {"a NUL stays for the caller to refuse", std::string("a\0b.txt", 7), false, 0,
         std::u16string(u"a\0b.txt", 7)},
        {"empty", "", false, 0, u""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(archive::ConvertZipName(c.bytes, c.utf8Flag, c.unzipEncode), c.text);
    }
}

}  // namespace
