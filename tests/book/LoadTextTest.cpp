#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "BookFixture.h"
#include "book/CBookDoc.h"
#include "codec/Decoders.h"
#include "support/PalmDatabaseWriter.h"

namespace {

using book_test::BookFixture;
using book_test::Utf16Le;

class LoadText : public BookFixture {};

struct LineEndCase {
    const char* name;
    std::string bytes;
    std::u16string units;
};

// An LF stands for a line end only when the file's own previous character is not a CR.
TEST_F(LoadText, LoneLfIsStoredAsCr) {
    // The rule looks at the file, not at the stored text. In LF LF the first LF is stored as CR,
    // yet the second must still become CR because the file has an LF before it. In CR LF LF the
    // first LF stays and the second changes.
    const LineEndCase cases[] = {
        {"LF", "a\nb", u"a\rb"},
        {"CR LF", "a\r\nb", u"a\r\nb"},
        {"CR", "a\rb", u"a\rb"},
        {"LF LF", "a\n\nb", u"a\r\rb"},
        {"CR LF LF", "a\r\n\nb", u"a\r\n\rb"},
        {"mixed", "\na\r\r\nb\n\r\n", u"\ra\r\r\nb\r\r\n"},
        {"UTF-16", Utf16Le(u"a\nb\r\n\n"), u"a\rb\r\n\r"},
    };
    for (const LineEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.bytes));
        EXPECT_EQ(Text(), c.units);
    }
}

// A control character in a book's bytes would read as one of the layout's own codes (a
// link, a rule, a colour): it shows as U+FFFD, one unit for one so that offsets stay.
TEST_F(LoadText, ControlCharactersShowAsReplacementCharacters) {
    const struct {
        const char* name;
        std::string bytes;
        std::uint32_t encode;
        const char* file;
        std::u16string units;
    } cases[] = {
        {"UTF-8", "x\x01" "ABCDEFG\x02\x06 end\tok", 5, "book.txt", u"x\uFFFDABCDEFG\uFFFD\uFFFD end\tok"},
        {"GB", std::string("a\x00\x1F\x0C" "b", 5), 1, "book.txt", u"a\uFFFD\uFFFD\uFFFDb"},
        {"UTF-16", "\xFF\xFE" + Utf16Le(u"x\x01y\x07z"), 2, "book.txt", u"x\uFFFDy\uFFFDz"},
        {"Palm DOC", testing_support::PalmDocBook(1, {"p\x01q"}).Bytes(), 1, "book.pdb", u"p\uFFFDq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.bytes, c.encode, c.file));
        std::u16string text = Text();
        while (!text.empty() && text.back() == u'\r') text.pop_back();
        EXPECT_EQ(text, c.units);
    }
}

// A load starts with encodeBefore as the chosen encoding and must end with encodeAfter, which
// differs when the bytes decide otherwise.
struct MarkCase {
    const char* name;
    std::string bytes;
    std::uint32_t encodeBefore;
    std::uint32_t encodeAfter;
    std::u16string units;  // checked when the bytes decode alike in every encoding
    bool checkUnits;
};

TEST_F(LoadText, ByteOrderMarkAndUtf8Rules) {
    // The 20000 letters push the deciding bytes past the first block of 12000. One text turns
    // multi-byte only there; the other starts as good UTF-8 and ends in a cut-off sequence, so a
    // verdict taken from the first block would be wrong for both.
    const std::string farMultiByte = std::string(20000, 'a') + "\xE2\x82\xAC";
    const std::string farInvalid = "\xE2\x82\xAC" + std::string(20000, 'a') + "\xC3";
    const MarkCase cases[] = {
        {"UTF-16 mark", Utf16Le(u"ab\u4E00"), 1, codec::kUtf16, u"ab\u4E00", true},
        {"UTF-16 mark alone", "\xFF\xFE", 3, codec::kUtf16, u"", true},
        {"UTF-16 odd length", Utf16Le(u"ab") + "c", 1, codec::kUtf16, u"ab", true},
        {"UTF-16 marks inside", Utf16Le(u"a\uFEFFb\uFEFF"), 1, codec::kUtf16, u"ab", true},
        {"big-endian mark", "\xFE\xFF\x00\x61", 1, codec::kGb, u"", false},
        {"UTF-8 mark", "\xEF\xBB\xBF" "a\xE2\x82\xAC", 1, codec::kUtf8, u"a\u20AC", true},
        {"UTF-8 mark, ASCII", "\xEF\xBB\xBF" "ab", 2, codec::kUtf8, u"ab", true},
        {"UTF-8 unmarked", "a\xE2\x82\xAC", 3, codec::kUtf8, u"a\u20AC", true},
        {"UTF-8 past the first block", farMultiByte, 0, codec::kUtf8, u"", false},
        {"invalid UTF-8 past the first block", farInvalid, 5, codec::kBig5, u"", false},
        {"invalid UTF-8 keeps Encode", "\xC3\x28", 4, codec::kEucJp, u"", false},
        {"ASCII keeps Encode", "abc", 3, codec::kShiftJis, u"abc", true},
        {"ASCII turns 2 into 0", "abc", 2, codec::kBig5, u"abc", true},
        {"ASCII turns 5 into 0", "abc", 5, codec::kBig5, u"abc", true},
        {"truncated UTF-8 mark", "\xEF\xBB", 5, codec::kBig5, u"", false},
        {"empty file", "", 2, codec::kBig5, u"", true},
        {"one byte", "a", 2, codec::kBig5, u"a", true},
        {"one mark byte", "\xFF", 2, codec::kBig5, u"", false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.bytes, c.encodeBefore));
        EXPECT_EQ(Encode(), c.encodeAfter);
        ASSERT_NE(doc.BookText, nullptr);
        // The text is closed by a zero unit that textLength does not count, even for an empty
        // file.
        EXPECT_EQ(doc.BookText[doc.textLength], 0);
        if (c.checkUnits) {
            EXPECT_EQ(Text(), c.units);
        }
    }
}

TEST_F(LoadText, CapacityRule) {
    struct CapacityCase {
        const char* name;
        std::string bytes;
        std::uint32_t capacity;
        std::uint32_t length;
    };
    // One byte separates the first two rows: 159998 bytes get the fixed 320000, while 159999 are
    // counted and get 160000, one more than the length, which leaves room for the closing zero.
    const CapacityCase cases[] = {
        {"159998 bytes", std::string(159998, 'a'), 320000, 159998},
        {"159999 bytes, counted", std::string(159999, 'a'), 160000, 159999},
        {"small UTF-16", Utf16Le(std::u16string(1000, u'a')), 320000, 1000},
        {"large UTF-16", Utf16Le(std::u16string(350000, u'a')), 350002, 350000},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.bytes, 1));
        EXPECT_EQ(doc.textCapacity, c.capacity);
        EXPECT_EQ(doc.textLength, c.length);
    }
}

// The count that sizes a large file runs after the UTF-8 verdict, so nothing is cut.
TEST_F(LoadText, LargeUtf8FileIsNotCut) {
    // Each round adds 9 bytes but 5 units, as U+1F600 takes two, so 270000 bytes become 150000
    // units. The size is well into the counted range, and the load starts from another encoding
    // than UTF-8.
    std::u16string expected;
    std::string bytes;
    for (int i = 0; i < 30000; ++i) {
        bytes += "\xE4\xB8\x80\xF0\x9F\x98\x80z\n";
        expected += u"\u4E00\U0001F600z\r";
    }
    ASSERT_TRUE(Load(bytes, 2));
    EXPECT_EQ(Encode(), codec::kUtf8);
    EXPECT_EQ(Text(), expected);
    EXPECT_GT(doc.textCapacity, doc.textLength);
}

// The block count is the size divided by 12000, rounded up: 24000 bytes make 2 blocks, 24001 make
// 3, and an empty file makes none.
TEST_F(LoadText, BlocksOfTwelveThousandBytes) {
    const std::pair<std::size_t, std::uint32_t> cases[] = {
        {0, 0}, {1, 1}, {11999, 1}, {12000, 1}, {24000, 2}, {24001, 3}};
    for (auto [size, blocks] : cases) {
        SCOPED_TRACE(size);
        std::string bytes(size, 'a');
        if (size > 0) bytes.back() = 'z';
        ASSERT_TRUE(Load(bytes));
        EXPECT_EQ(doc.blockCount, blocks);
        EXPECT_EQ(doc.textLength, size);
        if (size > 0) {
            EXPECT_EQ(doc.BookText[size - 1], u'z') << "the last block is decoded";
        }
    }
}

TEST_F(LoadText, LeadByteAcrossABlockAndAtTheEnd) {
    // The lead byte is the last of the first block and its trail opens the second. Without the
    // carried lead, 0x40 would come out as an at sign.
    std::string bytes = std::string(11999, 'a') + "\xA4\x40" "z";
    ASSERT_TRUE(Load(bytes, codec::kBig5));
    EXPECT_EQ(Text(), std::u16string(11999, u'a') + u"\u4E00z");

    ASSERT_TRUE(Load("abc\xA4", codec::kBig5));
    EXPECT_EQ(Text(), u"abc");
    // The letter x is 0x78, a possible Big5 trail, so a lead left over from the previous book
    // would swallow it.
    ASSERT_TRUE(Load("xy", codec::kBig5, "next.txt"));
    EXPECT_EQ(Text(), u"xy") << "a lead byte left at the end of one book is not carried over";
}

// Books of more than 4 GB cannot be held with 32-bit text offsets; the file is sparse, so
// nothing is written or read.
TEST_F(LoadText, TooLargeABookIsNotEnoughMemory) {
    for (const char* head : {"\xFF\xFE", "ab"}) {
        SCOPED_TRACE(head);
        // A book is loaded first, so the null text and zero length below show that this failure
        // drops the old text, unlike a name without a loader, which keeps it.
        ASSERT_TRUE(Load("abc"));
        std::string path = dir.Write("huge.txt", head);
        // The size is 4294967298 bytes; cut to 32 bits it would read as 2 and pass for a tiny
        // book.
        if (truncate(path.c_str(), 0x100000000LL + 2) != 0) GTEST_SKIP() << "no sparse files here";
        messages.texts.clear();
        EXPECT_FALSE(LoadPath(path));
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], "Not Enough Memory!");
        EXPECT_EQ(messages.buttons[0], platform::MessageButtons::Ok);
        EXPECT_EQ(doc.BookText, nullptr);
        EXPECT_EQ(doc.textLength, 0u);
        EXPECT_EQ(doc.isOpen, 0);
    }
}

}  // namespace
