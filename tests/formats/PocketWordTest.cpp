/*
 * Checks the text drawn from Pocket Word files, first from the extractor alone and then through
 * the book loader. The PocketWordText tests build a file's bytes with PocketWordWriter, run them
 * through Extract and compare the whole string that the Collect sink gathered. The PocketWordLoad
 * tests send files through the book fixture and look at what is left in the shared document: text,
 * length, capacity, title and messages. A paragraph's text ends in \r, even when the paragraph is
 * empty or broken off, so an expected u"" means that no paragraph was found.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "formats/PocketWordFile.h"
#include "formats/PocketWordLoader.h"
#include "support/PocketWordWriter.h"
#include "support/TempDir.h"

namespace {

using testing_support::PocketWordWriter;

// Gathers the extractor's output unit by unit, so that a dropped or extra control character shows
// up in a plain string comparison.
class Collect : public formats::UnitSink {
public:
    void Put(char16_t unit) override { text.push_back(unit); }
    std::u16string text;
};

// The span borrows the string's memory and copies nothing. The string must outlive it and stay
// unchanged, so callers pass a named string or a parameter, never a temporary they go on using.
std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

std::u16string Extract(const std::string& bytes) {
    Collect out;
    formats::ExtractPocketWordText(AsBytes(bytes), out);
    return out.text;
}

// A converter's file: every paragraph 0x23, no table.
std::string OneParagraph(std::string_view tokens) {
    return PocketWordWriter().Paragraph(0x23, tokens).Bytes();
}

// The tokens are a std::string because many hold zero bytes; as a const char* they would end at
// the first one.
struct TokenCase {
    const char* name;
    std::string tokens;
    std::u16string text;
};

TEST(PocketWordText, TokensYieldTheirCharacters) {
    using namespace std::string_literals;
    // Worked example for the 2-byte form: 0xA9 0x03 gives 0x29 + (0x03 << 6) = 0xE9, and 0x82 0xC1
    // gives 0x02 + (0xC1 << 6) = 0x3042. Literals with a zero byte need the s suffix, or the
    // conversion to std::string stops there. A literal is split after a hex escape when the next
    // letter is a hex digit: "\x04b" would be one escape. A raw \n becomes \r, yet a 0x0D that
    // comes through 0xC0 is dropped.
    const TokenCase cases[] = {
        {"1-byte characters", "Hi, there", u"Hi, there\r"},
        {"2-byte characters: low six bits, then the rest", "\xA9\x03\x82\xC1", u"\u00E9\u3042\r"},
        {"0xC0: a UTF-16 unit", "\xC0\x2D\x4E!", u"\u4E2D!\r"},
        {"0xC1: a Latin-1 byte", "\xC1\xFCx", u"\u00FCx\r"},
        {"a tab token", "a\xC4\x04" "b", u"a\tb\r"},
        {"a space with a width", "a\xC3\x10\x00" "b"s, u"a b\r"},
        {"a converter's line break; other controls dropped", "a\nb\x01\x09\x0D" "c", u"a\rbc\r"},
        {"formatting and unknown tokens take their lengths",
         "a\xE5\x02\x00\xE8\x07\x00\xE9\x01\xEE\x00\xEF\x01\x02\x03\xF0\x01\x02\x03\x04\x05\x06"
         "\xF1\x01\x02\x03\x04\x05\x06\x07\xC2\x41\x41\xC4\x25\x41\x41\xC4\x26\x41\x41\x41\x41\x41"
         "\xC4\x27\x41\x41\x41\x41\x41\x41" "b"s,
         u"ab\r"},
        {"the end token ends the paragraph", "ab\xC4\x00" "cd"s, u"ab\r"},
        {"an unknown lead byte ends the paragraph", "ab\xF5" "cd", u"ab\r"},
        {"a token cut short by the paragraph's end", "ab\xC0\x41", u"ab\r"},
        // They would be read as inline codes by the layout.
        {"no unit below the space gets through", "a\x81\x00\xC0\x01\x00\xC1\x03\xC0\x0D\x00" "b"s, u"ab\r"},
        {"an empty paragraph is an empty line", "", u"\r"},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extract(OneParagraph(c.tokens)), c.text);
    }
}

TEST(PocketWordText, AnUnknownLeadByteEndsOnlyItsParagraph) {
    // The second paragraph tells two outcomes apart: giving up on the rest of the file would also
    // lose "cd", but it would lose "ef" as well.
    const std::string file =
        PocketWordWriter().Paragraph(0x23, "ab\xF5" "cd").Paragraph(0x23, "ef").Bytes();
    EXPECT_EQ(Extract(file), u"ab\ref\r");
}

// Holds the writer itself and not its bytes, so a case can chain Paragraph and Table calls in the
// order it needs; Bytes() is called in the loop.
struct OrderCase {
    const char* name;
    PocketWordWriter file;
    std::u16string text;
};

TEST(PocketWordText, ParagraphOrder) {
    // In the third case the table {7, 0, 9, 5, 7} gives "seven" for 7, nothing for the empty slot
    // 0 or for 9, which no paragraph has, then "five", and nothing for the second 7. Paragraph 6
    // is in the file but not in the table, so its text stays out. The table may be written before
    // or after the paragraphs.
    const OrderCase cases[] = {
        {"no table: file order", PocketWordWriter().Paragraph(7, "b").Paragraph(5, "a"), u"b\ra\r"},
        {"repeated ids: file order, whatever the table says",
         PocketWordWriter().Table({0x23}).Paragraph(0x23, "one").Paragraph(0x23, "two"),
         u"one\rtwo\r"},
        {"unique ids: the table's order, less empty slots, missing ids and repeats",
         PocketWordWriter().Paragraph(5, "five").Paragraph(6, "six").Paragraph(7, "seven").Table(
             {7, 0, 9, 5, 7}),
         u"seven\rfive\r"},
        {"a table that names none of the paragraphs: file order",
         PocketWordWriter().Table({3, 4}).Paragraph(8, "x"), u"x\r"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extract(c.file.Bytes()), c.text);
    }
}

TEST(PocketWordText, RecordsThatOverrunShowWhatTheFileHolds) {
    const std::string whole =
        PocketWordWriter().Paragraph(1, "first").Paragraph(2, "Hello world").Bytes();
    // Offset of the second record, counted back from the end: 6 bytes of record header, 24 before
    // the tokens, and 12 for the tokens of "Hello world". A cut at second + 6 + 24 + 7 therefore
    // leaves the seven bytes "Hello w", and one at second + 5 leaves the header a byte short.
    const std::size_t second = whole.size() - (6 + 24 + 12);
    // The cut falls inside the second paragraph's tokens: its start is still shown.
    EXPECT_EQ(Extract(whole.substr(0, second + 6 + 24 + 7)), u"first\rHello w\r");
    // A record header cut short is no record.
    EXPECT_EQ(Extract(whole.substr(0, second + 5)), u"first\r");

    // A token length past its record is read no further than the record.
    std::string longTokens =
        PocketWordWriter().Paragraph(1, "abc", 4000).Paragraph(2, "def").Bytes();
    // "def" must still appear: the next record is found from the record's own length, not from the
    // claimed 4000.
    EXPECT_EQ(Extract(longTokens), u"abc\rdef\r");

    // Three bytes of body cannot hold the 24 that come before a paragraph's tokens. Such a record
    // gives no line, not even an empty one, and the walk goes on to the next.
    std::string shortParagraph = PocketWordWriter().Add(0x41, 1, "abc").Paragraph(2, "ok").Bytes();
    EXPECT_EQ(Extract(shortParagraph), u"ok\r");

    // An object's data whose 32-bit length runs past the file ends the walk there.
    std::string object = PocketWordWriter().Paragraph(1, "kept").Bytes() + std::string("\x55\x00\x01\x00\x00\x00", 6);
    // The second file's header is cut off so that its paragraph record follows the object record
    // directly. "lost" is thus present in the bytes, and its absence from the text shows that the
    // walk stopped.
    object += PocketWordWriter().Paragraph(2, "lost").Bytes().substr(PocketWordWriter::kHeader.size());
    EXPECT_EQ(Extract(object), u"kept\r");
}

TEST(PocketWordText, FilesOfAFewBytesGiveNoText) {
    const std::string header(PocketWordWriter::kHeader);
    // Covers an empty file, a part of the signature, a header one step short, the header alone,
    // and a header followed by five bytes, too few for a record header. The size serves as the
    // trace, as these cases have no names.
    for (const std::string& bytes : {std::string(), std::string("{"), std::string("{\\pwi"),
                                     header.substr(0, 13), header, header + std::string("\x41\x00\x01\x00\x01", 5)}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_EQ(Extract(bytes), u"");
    }
}

TEST(PocketWordText, EmbeddedObjectsShowAsPlaceholderLines) {
    using namespace std::string_literals;
    // The count of 16 is needed because of the zero bytes in the RIFF length. Data that begins
    // like this shows as a voice note; the "ink" objects show as drawings.
    const std::string wav("RIFF\x24\0\0\0WAVEfmt ", 16);
    // 0xC5 is followed by the object's id, low byte first, so 09 00 refers to object 9. The
    // placeholder takes a line of its own, which splits the paragraph's text around it.
    const std::string drawing =
        PocketWordWriter().Paragraph(1, "see\xC5\x09\x00" "after"s).Object(9, "ink").Bytes();
    EXPECT_EQ(Extract(drawing), u"see\r[drawing]\rafter\r");
    // Here the object comes before the paragraph that refers to it, so the lookup may not depend
    // on file order. A paragraph that holds nothing but the reference adds no empty lines around
    // the placeholder.
    const std::string voice = PocketWordWriter().Object(9, wav).Paragraph(1, "\xC5\x09\x00"s).Bytes();
    EXPECT_EQ(Extract(voice), u"[voice note]\r");
    // An object no paragraph refers to still shows, after the text.
    const std::string loose =
        PocketWordWriter().Paragraph(1, "text").Object(4, wav).Object(6, "ink").Bytes();
    EXPECT_EQ(Extract(loose), u"text\r[voice note]\r[drawing]\r");
}

class PocketWordLoad : public book_test::BookFixture {};

TEST_F(PocketWordLoad, TheSampleFromOutsideComesOutWhole) {
    const std::string path = std::string(QUIREL_TEST_DATA_DIR) + "/ffc.psw";
    ASSERT_TRUE(LoadPath(path));
    // The second line spells "file format commons" in binary.
    const std::u16string bits =
        u"0110011001101001011011000110010100100000011001100110111101110010011011010110000101110100"
        u"0010000001100011011011110110110101101101011011110110111001110011";
    EXPECT_EQ(Text(), u"file format commons psw Pocket Word\r" + bits + u"\r\r");
    // 35 characters and a \r, 152 binary digits (19 characters of 8 bits), then two \r: 36 + 152 +
    // 2 = 190.
    EXPECT_EQ(doc.textLength, 190u) << "the paragraph's own character count";
    EXPECT_EQ(doc.title, "ffc");
    EXPECT_EQ(doc.isOpen, 0);
    EXPECT_TRUE(messages.texts.empty());

    const std::string bytes = testing_support::ReadFile(path);
    // One paragraph holds both lines, so the \r between them comes from a line break inside its
    // tokens and not from a paragraph's end.
    EXPECT_EQ(formats::PocketWordFile(AsBytes(bytes)).Paragraphs().size(), 1u);
}

TEST_F(PocketWordLoad, BothExtensionsLoadByContent) {
    struct ContentCase {
        const char* name;
        std::string file;
        std::string bytes;
        std::u16string text;
    };
    // The extension does not settle how a file is read: RTF named .psw comes out as RTF, without a
    // \r at its end. Content that is neither kind still loads, as an empty book.
    const ContentCase cases[] = {
        {"a document", "Letter.PSW", OneParagraph("Dear Ann"), u"Dear Ann\r"},
        {"an ink note", "note.pwi", OneParagraph("call\xC4\x04" "back"), u"call\tback\r"},
        {"RTF", "saved.psw", "{\\rtf1\\ansi Hi\\par there}", u"Hi\rthere"},
        {"plain text", "plain.psw", "just some text", u""},
        {"the other handheld format", "other.pwi", "{\\pwd2 text}", u""},
        {"an empty file", "empty.psw", "", u""},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads another book first, so that text left over from it would show in the cases that
        // expect none.
        ASSERT_TRUE(Load("previous", 1, "previous.txt"));
        ASSERT_TRUE(Load(c.bytes, 1, c.file));
        EXPECT_EQ(Text(), c.text);
        // An assertion and not an expectation, as the next line reads through the pointer. Even an
        // empty book has a buffer with a terminating zero.
        ASSERT_NE(doc.BookText, nullptr);
        EXPECT_EQ(doc.BookText[doc.textLength], 0);
        EXPECT_GE(doc.textCapacity, input::kMinTextCapacity);
        EXPECT_EQ(doc.isOpen, 0);
        EXPECT_TRUE(messages.texts.empty());
    }
}

// Past the least capacity BookText is sized by the text itself, so its last unit must
// still arrive.
TEST_F(PocketWordLoad, ATextLongerThanTheLeastCapacityArrivesWhole) {
    PocketWordWriter writer;
    const std::string line(199, 'x');
    // A paragraph is 199 characters and its \r, 200 units; 2000 of them and the 8 units of "the
    // end\r" make 400008.
    for (int i = 0; i < 2000; ++i) writer.Paragraph(0x23, line);
    writer.Paragraph(0x23, "the end");
    ASSERT_TRUE(Load(writer.Bytes(), 1, "long.psw"));
    EXPECT_EQ(doc.textLength, 2000u * 200 + 8);
    // Guards the test itself: if the least capacity grew past this text, the case it is meant for
    // would no longer be reached.
    EXPECT_GT(doc.textLength, input::kMinTextCapacity);
    EXPECT_EQ(Text().substr(Text().size() - 9), u"\rthe end\r");
}

}  // namespace
