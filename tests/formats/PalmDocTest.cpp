#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "codec/Decoders.h"
#include "resources/StringTable.h"
#include "support/PalmDatabaseWriter.h"

namespace {

using testing_support::PalmDatabaseWriter;
using testing_support::PalmDocBook;
using testing_support::PalmDocRecordZero;

// The compression code in the first field of record 0. Only these two values are accepted; the
// refusal test tries 0 and 3.
constexpr std::uint16_t kStored = 1;
constexpr std::uint16_t kCompressed = 2;

class PalmDoc : public book_test::BookFixture {
protected:
    bool LoadDb(const PalmDatabaseWriter& db, std::uint32_t encode = codec::kGb) {
        return Load(db.Bytes(), encode, "book.pdb");
    }
};

struct TextCase {
    const char* name;
    PalmDatabaseWriter db;
    std::u16string text;
    // Cases that leave out both encodings load with kGb and expect it to be kept.
    std::uint32_t encodeBefore = codec::kGb;
    std::uint32_t encodeAfter = codec::kGb;
};

TEST_F(PalmDoc, TextRecordsDecodeInOrder) {
    PalmDatabaseWriter beyondCount = PalmDocBook(kStored, {"a", "b", "c"});
    // Record 0 now claims one byte in one record while three records follow. All three are read,
    // so the database's record list decides, not this count.
    beyondCount.records[0] = PalmDocRecordZero(kStored, 1, 1);
    // A compressed pair holds a distance in 11 bits and a length less 3 in the low 3 bits: 0x80
    // 0x09 is distance 1, length 4, so one a becomes five. Bytes from 0xC0 up stand for a space
    // and the byte with its top bit cleared, so 0xC1 gives a space and 0x41. 0x80 0x18 reaches
    // back 3 when only d precedes it in the record, and adds nothing. Text found to be UTF-8 sets
    // Encode to kUtf8; otherwise kUtf16 and kUtf8 give way to kBig5.
    const TextCase cases[] = {
        {"record 0 only", PalmDocBook(kStored, {}), u""},
        {"stored records joined", PalmDocBook(kStored, {"Hello, ", "world"}), u"Hello, world"},
        {"records past record 0's count", beyondCount, u"abc"},
        {"an empty record ends the text", PalmDocBook(kStored, {"a", "", "c"}), u"a"},
        {"LF not after CR ends a line", PalmDocBook(kStored, {"a\nb\r\nc\r", "\nd\n\n"}),
         u"a\rb\r\nc\r\nd\r\r"},
        {"a character split between records", PalmDocBook(kStored, {"\xA4", "\x40"}), u"\u4E00",
         codec::kBig5, codec::kBig5},
        {"0xC1 is a space and A", PalmDocBook(kCompressed, {"x\xC1"}), u"x A"},
        {"0x80 0x09 repeats the last byte four times", PalmDocBook(kCompressed, {"a\x80\x09"}),
         u"aaaaa"},
        {"a literal run is not interpreted", PalmDocBook(kCompressed, {"\x02\xA4\x40z"}),
         u"\u4E00z", codec::kBig5, codec::kBig5},
        {"compressed records do not reach back into the one before",
         PalmDocBook(kCompressed, {"abc", "d\x80\x18"}), u"abcd"},
        {"Unicode becomes Big5", PalmDocBook(kStored, {"\xA4\x40"}), u"\u4E00", codec::kUtf16,
         codec::kBig5},
        {"UTF-8 across records", PalmDocBook(kStored, {"\xE4\xB8", "\xAD"}), u"\u4E2D", codec::kGb,
         codec::kUtf8},
        {"UTF-8 mark across records",
         PalmDocBook(kStored, {"\xEF\xBB",
                               "\xBF"
                               "ab"}),
         u"ab", codec::kShiftJis, codec::kUtf8},
        {"ASCII turns UTF-8 into Big5", PalmDocBook(kStored, {"ab"}), u"ab", codec::kUtf8,
         codec::kBig5},
        {"invalid UTF-8 keeps Encode", PalmDocBook(kStored, {"\xB0\xA1\xC3"}), u"\u4E9C",
         codec::kEucJp, codec::kEucJp},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadDb(c.db, c.encodeBefore));
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Encode(), c.encodeAfter);
        EXPECT_EQ(doc.BookText[doc.textLength], 0);
        // The whole text is read at once, so the file is closed again, unlike a packaged book.
        EXPECT_EQ(doc.isOpen, 0);
        EXPECT_TRUE(messages.texts.empty());
    }
}

TEST_F(PalmDoc, LongRecordsPassThroughTheBuffersWhole) {
    std::string letters;
    // The letters change case every 26, so the pattern repeats only after 52, and a copy from a
    // distance wrong by 26 would show.
    for (int i = 0; i < 2047; ++i)
        letters += static_cast<char>('a' + i % 26 + (i / 26 % 2) * ('A' - 'a'));
    std::string farCopies;  // each pair copies 10 bytes from 2047 back
    // 0xBF 0xFF holds the largest values of both fields: distance 2047 and length 7 + 3 = 10. The
    // 600 pairs add 6000 bytes.
    for (int i = 0; i < 600; ++i) farCopies += "\xBF\xFF";
    std::string nearCopies;  // each pair copies 10 bytes from 10 back
    // 0x80 0x57 is distance 10 and length 10. The 1000 pairs add 10000 bytes to the ten letters,
    // hence the 1001 repeats expected below.
    for (int i = 0; i < 1000; ++i) nearCopies += "\x80\x57";
    std::u16string farText;
    // Copying from 2047 back each time repeats the first 2047 letters, so the expected letter is
    // found by the remainder.
    for (int i = 0; i < 2047 + 6000; ++i) farText += static_cast<char16_t>(letters[i % 2047]);
    std::u16string nearText;
    for (int i = 0; i < 1001; ++i) nearText += u"abcdefghij";
    const TextCase cases[] = {
        {"a stored record of 10000 bytes", PalmDocBook(kStored, {std::string(10000, 'x')}),
         std::u16string(10000, u'x')},
        {"copies from as far back as they reach", PalmDocBook(kCompressed, {letters + farCopies}),
         farText},
        {"copies past the first 6000 bytes", PalmDocBook(kCompressed, {"abcdefghij" + nearCopies}),
         nearText},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadDb(c.db));
        EXPECT_EQ(Text(), c.text);
    }
}

// Damaged databases load what can be read and nothing else; when the record list names
// records the file does not hold, the user hears how many of them could be read.
TEST_F(PalmDoc, DamagedRecordsAreCutShort) {
    PalmDatabaseWriter outOfOrder = PalmDocBook(kStored, {"a", "b", "c"});
    outOfOrder.movedOffsets = {{3, 78 + 8 * 4}};
    PalmDatabaseWriter swapped = PalmDocBook(kStored, {"a", "b", "c"});
    swapped.movedOffsets = {{1, 78 + 8 * 4 + 16 + 1}, {2, 78 + 8 * 4 + 16}};
    PalmDatabaseWriter pastTheEnd = PalmDocBook(kStored, {"a", "b", "c"});
    pastTheEnd.movedOffsets = {{1, 0xFFFFFFF0}};
    PalmDatabaseWriter intoTheList = PalmDocBook(kStored, {"a", "b"});
    intoTheList.movedOffsets = {{1, 10}};
    PalmDatabaseWriter longList = PalmDocBook(kStored, {"hello"});
    longList.claimedRecords = 1000;
    // Here the list, read as the count says, would cover the text record itself.
    const std::string longText(600, 'w');
    PalmDatabaseWriter longListOverText = PalmDocBook(kStored, {longText});
    longListOverText.claimedRecords = 1000;
    PalmDatabaseWriter bigClaim = PalmDocBook(kCompressed, {"abc"});
    bigClaim.records[0] = PalmDocRecordZero(kCompressed, 0xFFFFFFFF, 1);
    const struct {
        TextCase text;
        std::vector<std::string> messages;
    } cases[] = {
        {{"a record that points at another's start", outOfOrder, u"abc"},
         {"This book is damaged: 2 of 3 text records could be read."}},
        {{"records out of order are read in the order of their offsets", swapped, u"abc"}, {}},
        {{"a record past the end of the file", pastTheEnd, u"bc"},
         {"This book is damaged: 2 of 3 text records could be read."}},
        {{"a record inside the header", intoTheList, u"b"},
         {"This book is damaged: 1 of 2 text records could be read."}},
        {{"a record count longer than the file's list", longList, u"hello"},
         {"This book is damaged: 1 of 999 text records could be read."}},
        {{"a record count whose list would run over the text", longListOverText,
          std::u16string(longText.begin(), longText.end())},
         {"This book is damaged: 1 of 999 text records could be read."}},
        {{"a copy from before the record's start",
          PalmDocBook(kCompressed, {"a\x80\x11"
                                    "b"}),
          u"ab"}, {}},
        {{"a copy from 0 bytes back",
          PalmDocBook(kCompressed, {std::string("a\x80\x00"
                                                "b",
                                                4)}),
          u"ab"}, {}},
        {{"a literal run past the record's end",
          PalmDocBook(kCompressed, {"x\x05"
                                    "ab"}),
          u"xab"}, {}},
        {{"a copy whose second byte is missing", PalmDocBook(kCompressed, {"x\x80"}), u"x"}, {}},
        {{"a record that expands to nothing", PalmDocBook(kCompressed, {"\x80\x09", "b"}), u""}, {}},
        {{"a claimed length no file of this size holds", bigClaim, u"abc"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.name);
        messages = {};
        ASSERT_TRUE(LoadDb(c.text.db));
        EXPECT_EQ(Text(), c.text.text);
        EXPECT_EQ(doc.textCapacity, input::kMinTextCapacity);
        EXPECT_EQ(messages.texts, c.messages);
    }
}

TEST_F(PalmDoc, ClaimedLengthSizesALargeText) {
    std::vector<std::string> records(100, std::string(4000, 'x'));
    ASSERT_TRUE(LoadDb(PalmDocBook(kStored, records)));
    EXPECT_EQ(doc.textLength, 400000u);
    // Past the minimum, the capacity is twice the text with its closing 0 unit: 2 * 400001 =
    // 800002.
    EXPECT_EQ(doc.textCapacity, 2 * (400000u + 1));
}

struct RefusedCase {
    const char* name;
    std::string bytes;
};

TEST_F(PalmDoc, DatabasesThatAreNotPalmDocBooksAreRefused) {
    // Makes one change to an otherwise good book, so each case is refused for that change alone.
    auto with = [](auto change) {
        PalmDatabaseWriter db = PalmDocBook(kStored, {"text"});
        change(db);
        return db.Bytes();
    };
    const std::string book = with([](PalmDatabaseWriter&) {});
    // The good book has two records, so its list ends at 78 + 16 and a cut 6 bytes later falls
    // inside record 0. A cut at 77 is one byte short of the database header.
    const RefusedCase cases[] = {
        {"creator other than REAd", with([](PalmDatabaseWriter& db) { db.creator = "TlDc"; })},
        {"type other than TEXt", with([](PalmDatabaseWriter& db) { db.type = "BOOK"; })},
        {"compression 0",
         with([](PalmDatabaseWriter& db) { db.records[0] = PalmDocRecordZero(0, 4, 1); })},
        {"compression 3",
         with([](PalmDatabaseWriter& db) { db.records[0] = PalmDocRecordZero(3, 4, 1); })},
        {"no records", with([](PalmDatabaseWriter& db) { db.claimedRecords = 0; })},
        {"record 0 past the end", with([](PalmDatabaseWriter& db) {
             db.movedOffsets = {{0, 5000}};
         })},
        {"record 0 cut short", book.substr(0, 78 + 16 + 6)},
        {"a header cut short", book.substr(0, 77)},
        {"an empty file", ""},
        {"a text file", "plain text, not a database"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A good text is loaded first, to show that a refusal clears it and does not leave the old
        // text on view.
        ASSERT_TRUE(Load("previous"));
        messages = {};
        EXPECT_FALSE(Load(c.bytes, codec::kGb, "book.prc"));
        EXPECT_EQ(doc.BookText, nullptr);
        EXPECT_EQ(doc.isOpen, 0);
        EXPECT_EQ(messages.texts, std::vector<std::string>{"This is not a Palm document file!"});
        EXPECT_EQ(messages.icons, std::vector<platform::MessageIcon>{platform::MessageIcon::Error});
    }
}

TEST_F(PalmDoc, TheSampleFromOutsideReads) {
    ASSERT_TRUE(LoadPath(std::string(QUIREL_TEST_DATA_DIR) + "/ffc_palm.pdb"));
    const std::u16string bits =
        u"0110011001101001011011000110010100100000011001100110111101110010011011010110000101110100"
        u"0010000001100011011011110110110101101101011011110110111001110011";
    EXPECT_EQ(Text(), u"file format commons txt pdb\r" + bits + u"\r\r");
    EXPECT_EQ(doc.title, "ffc_palm");
    EXPECT_EQ(Encode(), codec::kGb);
}

// A Palm DOC novel is a text book: its headings are its contents.
TEST_F(PalmDoc, HeadingsAreTheContents) {
    // The first heading follows a UTF-8 mark, and the second opens the next record. The mark is
    // not part of the text, so the first record gives 3 + 1 + 3 + 1 = 8 units and Chapter 2 starts
    // at offset 8, counted in decoded units and not in bytes.
    ASSERT_TRUE(LoadDb(PalmDocBook(kStored, {"\xEF\xBB\xBF\xE7\xAC\xAC\xE4\xB8\x80\xE7\xAB\xA0\nabc\n",
                                             "Chapter 2\nxyz\n"})));
    ASSERT_EQ(doc.textContents.size(), 2u);
    EXPECT_EQ(doc.textContents[0].title, u"第一章");
    EXPECT_EQ(doc.textContents[1].title, u"Chapter 2");
    EXPECT_EQ(Text().substr(doc.textContents[1].offset, 9), u"Chapter 2");
}

}  // namespace
