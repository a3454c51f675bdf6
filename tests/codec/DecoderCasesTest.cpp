// The state machine of each multi-byte decoder, case by case. Every case is decoded byte
// by byte, as one run, and as two runs split at every point, which must all agree: the
// state carried between runs is what keeps a character whole across a block boundary.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/DecodeHelpers.h"
#include "codec/Decoders.h"

namespace {

using codec_fixture::B;
using codec_fixture::Bytes;

// One input with the units it must give; the name also becomes part of the test's name.
struct DecoderCase {
    const char* name;
    std::uint32_t encoding;
    Bytes bytes;
    std::u16string expected;
};

// Googletest prints a parameter through this operator, so a failure shows the case's name instead
// of a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const DecoderCase& c) { return out << c.name; }

class CodecDecoderCases : public testing::TestWithParam<DecoderCase> {
protected:
    // The escape modes are shared by the whole process, so a case that ends in JIS-Roman mode
    // would otherwise change how the next one reads 0x5C.
    void SetUp() override { codec::ShiftJisModes() = {}; }
};

// Decodes the first split bytes and then the rest, with the same state and sink for both runs, so
// a character cut by the split can be finished and the second run appends to the first. The modes
// are reset here because the previous split may have left them switched.
std::u16string SplitDecode(const DecoderCase& c, std::size_t split) {
    codec::ShiftJisModes() = {};
    std::u16string units(c.bytes.size() * 2 + 8, u'\0');
    codec::TextSink sink{units.data(), 0, units.size()};
    codec::DecoderState state{};
    codec::DecodeBytes(c.encoding, c.bytes.data(), split, state, sink);
    codec::DecodeBytes(c.encoding, c.bytes.data() + split, c.bytes.size() - split, state, sink);
    return units.substr(0, sink.length);
}

TEST_P(CodecDecoderCases, DecodesAsTheStateMachineSays) {
    const DecoderCase& c = GetParam();
    EXPECT_EQ(codec_fixture::DecodeByteByByte(c.encoding, c.bytes), c.expected);
    // The byte-by-byte pass may have ended inside an escape mode, as SjisRomanMode does, and the
    // next pass must start from the same point.
    codec::ShiftJisModes() = {};
    EXPECT_EQ(codec_fixture::DecodeWhole(c.encoding, c.bytes), c.expected);
    // Splits run from 1 to one less than the size, so both runs hold at least one byte.
    for (std::size_t split = 1; split < c.bytes.size(); ++split) {
        EXPECT_EQ(SplitDecode(c, split), c.expected) << "split after byte " << split;
    }
    codec::ShiftJisModes() = {};
    // The count is in UTF-16 units, not characters: the two characters of Gb18030Supplementary
    // count as 4. A buffer sized from it must hold exactly what decoding writes.
    EXPECT_EQ(codec::CountChars(c.encoding, c.bytes.data(), c.bytes.size()), c.expected.size());
}

// Literals are broken after a hex escape when a hex digit follows, because "\x0Da" would be read
// as one escape. A byte that cannot be a trail costs the lead one U+FFFF and is then decoded by
// itself: A4 0D gives U+FFFF and a CR. An unmapped cell such as A2 CC uses up both bytes. Leads
// start at 0x89, so 0x88 stands for itself.
const std::vector<DecoderCase> kBig5Cases = {
    {"Big5Pair", codec::kBig5, B("\xA4\x40\xA4\x41"), u"\u4E00\u4E59"},
    {"Big5InvalidTrailIsDecodedAfresh", codec::kBig5, B("\xA4\x0D" "a"), u"\uFFFF\r" "a"},
    {"Big5LoneLeadAtEndGivesNothing", codec::kBig5, B("a\xA4"), u"a"},
    {"Big5BelowLeadsStandForThemselves", codec::kBig5, B("\x80\x88\x0D\x0A"), u"\u0080\u0088\r\n"},
    {"Big5SupplementRowsInPrivateUse", codec::kBig5, B("\x89\x40\xFA\x40"), u"\uF3A0\uE000"},
    {"Big5LastCell", codec::kBig5, B("\xFE\xFE"), u"\u79D4"},
    {"Big5LeadFfIsNoLead", codec::kBig5, B("\xFF\xA1\x40"), u"\uFFFF\u3000"},
    {"Big5UnmappedCell", codec::kBig5, B("\xA2\xCC"), u"\uFFFF"},
};

// Four bytes number a character as (((b1-0x81)*10 + b2-0x30)*126 + b3-0x81)*10 + b4-0x30. 84 31 A4
// 39 gives 39419, the last of the BMP, and 90 30 81 30 gives 189000, which is U+10000. A number
// without a character costs one U+FFFF for all four bytes. A broken sequence also costs one, for
// the bytes already taken, and decoding resumes at the byte that broke it.
const std::vector<DecoderCase> kGbCases = {
    {"GbPair", codec::kGb, B("\xB0\xA1"), u"\u554A"},
    {"GbLone80", codec::kGb, B("\x80" "a"), u"\u0080" "a"},
    {"GbPinnedRowsOfGb2312", codec::kGb, B("\xA1\xA4\xA1\xAA"), u"\u30FB\u2015"},
    {"GbkCellGb2312LeavesEmpty", codec::kGb, B("\xA2\xA1"), u"\u2170"},
    {"GbkLeadBelowGb2312", codec::kGb, B("\x81\x40\x81\x80"), u"\u4E02\u4E90"},
    {"Gb18030TwoByteAddition", codec::kGb, B("\xA2\xE3"), u"\u20AC"},
    {"GbInvalidTrailIsDecodedAfresh", codec::kGb, B("\xB0\x0D" "a\xA1\x7F" "b"), u"\uFFFF\r" "a\uFFFF\x7F" "b"},
    {"GbLoneLeadAtEndGivesNothing", codec::kGb, B("a\xB0"), u"a"},
    {"Gb18030FirstFourByte", codec::kGb, B("\x81\x30\x81\x30"), u"\u0080"},
    {"Gb18030LastOfBmp", codec::kGb, B("\x84\x31\xA4\x39"), u"\uFFFF"},
    {"Gb18030PastBmpRunsUnmapped", codec::kGb, B("\x84\x31\xA5\x30" "a"), u"\uFFFF" "a"},
    {"Gb18030Supplementary", codec::kGb, B("\x90\x30\x81\x30\xE3\x32\x9A\x35"),
     u"\U00010000\U0010FFFF"},
    {"Gb18030PastLastPlane", codec::kGb, B("\xE3\x32\x9A\x36" "a"), u"\uFFFF" "a"},
    {"Gb18030BrokenThirdByte", codec::kGb, B("\x81\x30" "ab"), u"\uFFFF" "ab"},
    {"Gb18030BrokenBeforeAsciiKeepsIt", codec::kGb, B("\x81\x30\x41"), u"\uFFFF" "A"},
    {"Gb18030BrokenFourthByte", codec::kGb, B("\x81\x30\x81" "ab"), u"\uFFFF" "ab"},
    {"GbLeadFfIsNoLead", codec::kGb, B("\xFF\x30" "a"), u"\uFFFF" "0a"},
};

// Pairs are turned into a JIS row and cell: 88 9F is row 0x30, cell 0x21, the same character as 30
// 21 after ESC $ B. EA A4 lands on row 0x74, cell 0x26, the table's last, so EA A5 is unmapped. A
// completed escape yields no unit, while a broken one comes out as its own bytes. An invalid first
// byte vanishes, but an invalid second byte gives U+FFFF and is then decoded again.
const std::vector<DecoderCase> kShiftJisCases = {
    {"SjisPair", codec::kShiftJis, B("\x88\x9F"), u"\u4E9C"},
    {"SjisLastCellOfTable", codec::kShiftJis, B("\xEA\xA4\xEA\xA5"), u"\u7199\uFFFF"},
    {"SjisRowsPastTable", codec::kShiftJis, B("\xEB\x40"), u"\uFFFF"},
    {"SjisBackslashPlain", codec::kShiftJis, B("\x5C\x7E"), u"\\~"},
    {"SjisRomanMode", codec::kShiftJis, B("\x1B(J\x5C\x7E" "a"), u"\u00A5\u00AF" "a"},
    {"SjisRomanModeEndedByEscB", codec::kShiftJis, B("\x1B(J\x5C\x1B(B\x5C"), u"\u00A5\\"},
    {"SjisEscBInTextYieldsNothing", codec::kShiftJis, B("a\x1B(Bb"), u"ab"},
    {"SjisBrokenEscape", codec::kShiftJis, B("\x1BX"), u"\x1BX"},
    {"SjisBrokenEscapeDollar", codec::kShiftJis, B("\x1B$X"), u"\x1B$X"},
    {"SjisBrokenEscapeParen", codec::kShiftJis, B("\x1B(X"), u"\x1B(X"},
    {"SjisEscapeBrokenByEscape", codec::kShiftJis, B("\x1B\x1B(J\x5C"), u"\x1B\u00A5"},
    {"SjisHalfWidthKatakana", codec::kShiftJis, B("\xA1\xB1\xDF"), u"\uFF61\uFF71\uFF9F"},
    {"SjisKatakanaBeforePair", codec::kShiftJis, B("\xB1\x88\x9F"), u"\uFF71\u4E9C"},
    {"SjisInvalidSecondRetaken", codec::kShiftJis, B("\x81\x7F\x88\x20"), u"\uFFFF\x7F\uFFFF "},
    {"SjisInvalidFirstYieldsNothing", codec::kShiftJis, B("\x80" "a\xF0\x40"), u"a@"},
    {"SjisLoneLeadAtEnd", codec::kShiftJis, B("a\x88"), u"a"},
    {"SjisTwoByteModeJisPairs", codec::kShiftJis, B("\x1B$B\x30\x21\x1B(Ba"), u"\u4E9Ca"},
    {"SjisTwoByteModeKeepsLineEndsAndSpaces", codec::kShiftJis, B("\x1B$B\x30\x21\r\n \x30\x21"),
     u"\u4E9C\r\n \u4E9C"},
    {"SjisTwoByteModePairBrokenByALineEnd", codec::kShiftJis, B("\x1B$B\x30\r\n"), u"\uFFFF\r\n"},
    {"SjisTwoByteModeSjisPairs", codec::kShiftJis, B("\x1B$@\x88\x9F\x1B(Ha"), u"\u4E9Ca"},
    {"SjisTwoByteModeControlsStandForThemselves", codec::kShiftJis, B("\x1B$B\x0D\x0A\x30\x21"),
     u"\r\n\u4E9C"},
};

// Clearing the high bits gives the JIS pair, so B0 A1 is 30 21. After 8E only A1 to DF make
// katakana; in 8E E0 A1 the shift alone costs U+FFFF and E0 A1 is still read as a pair. The case
// that ends in NUL gives its expected length, since a string built from the bare literal would
// stop before it.
const std::vector<DecoderCase> kEucJpCases = {
    {"EucPair", codec::kEucJp, B("\xB0\xA1\xA1\xA1"), u"\u4E9C\u3000"},
    {"EucPinnedBackslash", codec::kEucJp, B("\xA1\xC0"), u"\\"},
    {"EucHalfWidthKatakana", codec::kEucJp, B("\x8E\xB1\x8E\xDF"), u"\uFF71\uFF9F"},
    {"EucSingleShiftBeforeOtherByte", codec::kEucJp, B("\x8E" "a\x8E\x8E\xB1"),
     u"\uFFFF" "a\uFFFF\uFF71"},
    {"EucSingleShiftBeforePair", codec::kEucJp, B("\x8E\xE0\xA1"), u"\uFFFF\u71F9"},
    {"EucJisX0212IsOneUnmapped", codec::kEucJp, B("\x8F\xB0\xA1" "a"), u"\uFFFF" "a"},
    {"EucSevenBitSecondByteIsDecodedAfresh", codec::kEucJp, B("\xB0\x21" "a"), u"\uFFFF!a"},
    {"EucControlSecondByteIsDecodedAfresh", codec::kEucJp, B("\xB1\x0A\xB1\x00"), std::u16string(u"\uFFFF\n\uFFFF\0", 4)},
    {"EucLeadBelowRowsIsPastTable", codec::kEucJp, B("\x80\xA1"), u"\uFFFF"},
    {"EucAsciiAfterALeadIsKept", codec::kEucJp, B("\x80\x41"), u"\uFFFF" "A"},
    {"EucRowsPastTable", codec::kEucJp, B("\xF5\xA1"), u"\uFFFF"},
    {"EucLoneLeadAtEnd", codec::kEucJp, B("a\xB0"), u"a"},
};

// Errors here give U+FFFD, not the U+FFFF of the table decoders. A valid start that breaks off
// costs one: E4 B8 before a letter. Where the second byte is already ruled out, each byte costs
// one: ED A0 80 gives three. The mark comes out as U+FEFF, so leaving it out of a book's text is
// not this decoder's work.
const std::vector<DecoderCase> kUtf8Cases = {
    {"Utf8Ascii", codec::kUtf8, B("a\r\n"), u"a\r\n"},
    {"Utf8TwoThreeFourBytes", codec::kUtf8, B("\xC3\xA9\xE4\xB8\x80\xF0\x9F\x98\x80"),
     u"\u00E9\u4E00\U0001F600"},
    {"Utf8MarkDecodesAsFeff", codec::kUtf8, B("\xEF\xBB\xBF" "a"), u"\uFEFF" "a"},
    {"Utf8Overlong", codec::kUtf8, B("\xC0\x80\xE0\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"Utf8Surrogate", codec::kUtf8, B("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"},
    {"Utf8PastLastPlane", codec::kUtf8, B("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"Utf8BrokenSequenceRestartsAtByte", codec::kUtf8, B("\xE4\xB8" "a\xE4\xC3\xA9"),
     u"\uFFFD" "a\uFFFD\u00E9"},
    {"Utf8LoneContinuationAndFf", codec::kUtf8, B("\x80\xFF" "a"), u"\uFFFD\uFFFD" "a"},
    {"Utf8TruncatedAtEndGivesNothing", codec::kUtf8, B("a\xF0\x9F\x98"), u"a"},
};

// Googletest builds the test's name from the case name, which must therefore be unique in its list
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Big5, CodecDecoderCases, testing::ValuesIn(kBig5Cases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Gb, CodecDecoderCases, testing::ValuesIn(kGbCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ShiftJis, CodecDecoderCases, testing::ValuesIn(kShiftJisCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EucJp, CodecDecoderCases, testing::ValuesIn(kEucJpCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Utf8, CodecDecoderCases, testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The escape modes belong to the run of the program, not to one book: a new file (fresh
// state) still sees JIS-Roman mode set by the previous one.
TEST(CodecShiftJisModes, OutliveTheFile) {
    // The reset before makes the test independent of earlier ones, and the one at the end keeps
    // its JIS-Roman mode from reaching later ones.
    codec::ShiftJisModes() = {};
    EXPECT_EQ(codec_fixture::DecodeWhole(codec::kShiftJis, B("\x1B(J")), u"");
    EXPECT_EQ(codec_fixture::DecodeWhole(codec::kShiftJis, B("\x5C")), u"\u00A5");
    codec::ShiftJisModes() = {};
}

TEST(CodecShiftJisModes, CountingLeavesThemAlone) {
    codec::ShiftJisModes() = {};
    // Decoding these bytes would switch modes twice. The two escapes count as nothing, which
    // leaves 0x5C as the single unit.
    const Bytes bytes = B("\x1B(J\x5C\x1B$B");
    EXPECT_EQ(codec::CountChars(codec::kShiftJis, bytes.data(), bytes.size()), 1u);
    EXPECT_FALSE(codec::ShiftJisModes().roman);
    EXPECT_FALSE(codec::ShiftJisModes().twoByte);
}

}  // namespace
