// Detection of a book's multi-byte encoding: prose in each encoding is recognised, and
// whatever is too short, is not ours, or does not decode cleanly leaves the verdict unsure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/CleanDecoding.h"
#include "codec/Decoders.h"
#include "codec/EncodedText.h"
#include "codec/EncodingDetector.h"
#include "support/CjkProse.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using codec::EncodingDetector;

// ASSERT_ macros return without a value and so need a void function, hence EXPECT here. Text that
// iconv refuses fails the test but goes on as empty bytes.
Bytes Encoded(const std::u16string& text, const char* charset) {
    auto bytes = codec_fixture::Encode(text, charset);
    EXPECT_TRUE(bytes.has_value()) << charset;
    return bytes.value_or(Bytes{});
}

// A new detector gets the bytes in pieces of `run`, the last one possibly shorter, so a piece may
// end inside a character. Empty bytes skip the loop, and Finish then answers for a detector that
// was never fed.
codec::Detection Detect(const Bytes& bytes, std::size_t run = 12000) {
    EncodingDetector detector;
    for (std::size_t at = 0; at < bytes.size(); at += run)
        detector.Feed(bytes.data() + at, std::min(run, bytes.size() - at));
    return detector.Finish();
}

struct ProseCase {
    const char* charset;  // iconv's name
    const char16_t* prose;
    std::uint32_t encode;
};

// GB2312 and GB18030 expect the same value, as one decoder reads both. The two Japanese rows hold
// the same prose, so only the bytes can tell Shift-JIS from EUC-JP.
const ProseCase kProse[] = {
    {"BIG5", testing_support::kTraditionalProse, codec::kBig5},
    {"GB2312", testing_support::kSimplifiedProse, codec::kGb},
    {"GB18030", testing_support::kSimplifiedProse, codec::kGb},
    {"SHIFT_JIS", testing_support::kJapaneseProse, codec::kShiftJis},
    {"EUC-JP", testing_support::kJapaneseProse, codec::kEucJp},
};

TEST(EncodingDetector, RecognisesProseInEachEncoding) {
    for (const ProseCase& c : kProse) {
        SCOPED_TRACE(c.charset);
        const codec::Detection found = Detect(Encoded(c.prose, c.charset));
        EXPECT_TRUE(found.confident) << found.charset;
        EXPECT_EQ(found.encode, c.encode) << found.charset;
    }
}

// Past the sample, the cut can fall inside a character; it must not count as a fault.
TEST(EncodingDetector, ALongBookIsJudgedByItsFirstBytes) {
    for (const ProseCase& c : kProse) {
        SCOPED_TRACE(c.charset);
        std::u16string text = u"x";  // an odd start, so that characters straddle even offsets
        while (text.size() < EncodingDetector::kSampleBytes) text += c.prose;
        // The loop above counts UTF-16 units, and a unit takes at least one byte in these
        // charsets, so the encoded book is no shorter than kSampleBytes. Pieces of 4096 also show
        // that the verdict does not hang on the default piece size.
        const codec::Detection found = Detect(Encoded(text, c.charset), 4096);
        EXPECT_TRUE(found.confident) << found.charset;
        EXPECT_EQ(found.encode, c.encode) << found.charset;
    }
}

TEST(EncodingDetector, IsUnsureOfWhatItCannotTell) {
    // A byte Shift-JIS has no use for, after every fourth character.
    const Bytes prose = Encoded(testing_support::kJapaneseProse, "SHIFT_JIS");
    Bytes broken;
    // Copies two bytes a step, with min guarding an odd last byte. Steps i = 0, 2, 4 and 6 copy
    // bytes 0 to 7 and then add the first 0x80; the next one follows byte 15. The fault thus comes
    // between characters as long as they are two bytes each.
    for (std::size_t i = 0; i < prose.size(); i += 2) {
        broken.insert(broken.end(), prose.begin() + i, prose.begin() + std::min(i + 2, prose.size()));
        if (i % 8 == 6) broken.push_back(0x80);
    }
    // Each row must fail to convince for its own reason: no input, no multi-byte characters, three
    // good characters that are too little evidence, steady faults, and a charset that none of the
    // decoders reads.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"ASCII only", Bytes{'p', 'l', 'a', 'i', 'n', '\n'}},
        {"too few characters", Encoded(u"本日は", "SHIFT_JIS")},
        {"bytes that do not decode", broken},
        {"an encoding the reader has no decoder for", Encoded(testing_support::kSimplifiedProse, "ISO-2022-CN")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Detect(c.bytes).confident);
    }
}

// A symbol of JIS X 0212, which the tables do not hold, does not undo a right answer.
TEST(EncodingDetector, ToleratesAStrayFault) {
    Bytes bytes = Encoded(testing_support::kJapaneseProse, "EUC-JP");
    const Bytes symbol = Encoded(u"\u00A9", "EUC-JP");
    // Stops the test if iconv writes the symbol in some other form, because the fault under test
    // is this three-byte sequence led by 0x8F.
    ASSERT_EQ(symbol, (Bytes{0x8F, 0xA2, 0xED}));
    // Offset 20 is even, so the symbol goes in between two characters when those before it take
    // two bytes each, and splits none of them.
    bytes.insert(bytes.begin() + 20, symbol.begin(), symbol.end());
    const codec::Detection found = Detect(bytes);
    EXPECT_TRUE(found.confident) << found.charset;
    EXPECT_EQ(found.encode, codec::kEucJp);
}

TEST(EncodingDetector, NamesOnlyTheCharsetsOfTheFourDecoders) {
    const struct {
        const char* charset;
        bool ours;
        std::uint32_t encode;
    } cases[] = {
        {"BIG5", true, codec::kBig5},          {"Big5", true, codec::kBig5},
        {"GB18030", true, codec::kGb},         {"gbk", true, codec::kGb},
        {"GB2312", true, codec::kGb},          {"SHIFT_JIS", true, codec::kShiftJis},
        {"EUC-JP", true, codec::kEucJp},       {"EUC-TW", false, 0},
        {"EUC-KR", false, 0},                  {"HZ-GB-2312", false, 0},
        {"ISO-2022-JP", false, 0},             {"UTF-8", false, 0},
        {"ASCII", false, 0},                   {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        // Starts away from 0 so that a call which returns true without writing `encode` is not
        // taken for an answer of 0. For a foreign name only the return value is checked.
        std::uint32_t encode = 99;
        EXPECT_EQ(codec::EncodeOfCharset(c.charset, encode), c.ours);
        if (c.ours) {
            EXPECT_EQ(encode, c.encode);
        }
    }
}

// Pins how the counts add up. An unmapped pair is both a wide character and a fault: A4 40 A2 CC
// gives 2 and 1. A four-byte GB sequence weighs as two wide characters, both rare, so with B0 A1
// before it the row expects 3 wide and 2 rare. The three bytes of a Shift-JIS escape make three
// faults. An encoding without a check reports one fault even for plain ASCII, so it cannot pass as
// a clean match.
TEST(CleanDecoding, CountsEachKindOfFault) {
    const struct {
        const char* name;
        std::uint32_t encoding;
        Bytes bytes;
        std::size_t wide;
        std::size_t faults;
        // Left out of a row it is 0; the two rows that set it are GB ones, with characters outside
        // GB 2312.
        std::size_t rare = 0;
    } cases[] = {
        {"Big5 pairs and ASCII", codec::kBig5, {0xA4, 0x40, 'a', 0xA4, 0x41, '\r', '\n'}, 2, 0},
        {"Big5 unmapped pair", codec::kBig5, {0xA4, 0x40, 0xA2, 0xCC}, 2, 1},
        {"Big5 byte standing for itself", codec::kBig5, {0x85, 0xA4, 0x40}, 1, 1},
        {"Big5 lead left open", codec::kBig5, {0xA4, 0x40, 0xA4}, 1, 1},
        {"GB pair and four-byte sequence", codec::kGb, {0xB0, 0xA1, 0x90, 0x30, 0x81, 0x30}, 3, 0, 2},
        {"GB lone 0x80", codec::kGb, {0xB0, 0xA1, 0x80}, 1, 1},
        {"GB broken four-byte sequence", codec::kGb, {0x81, 0x30, 'x', 0x30}, 1, 1},
        {"GBK pair outside GB 2312", codec::kGb, {0x81, 0x40, 0xB0, 0xA1}, 2, 0, 1},
        {"Shift-JIS pair and katakana", codec::kShiftJis, {0x88, 0x9F, 0xB1, 'a'}, 2, 0},
        {"Shift-JIS dropped first byte", codec::kShiftJis, {0x88, 0x9F, 0x80, 'a'}, 1, 1},
        {"Shift-JIS escape", codec::kShiftJis, {0x1B, '(', 'B', 0x88, 0x9F}, 1, 3},
        {"EUC-JP pair and katakana", codec::kEucJp, {0xB0, 0xA1, 0x8E, 0xB1}, 2, 0},
        {"EUC-JP broken 0x8E", codec::kEucJp, {0xB0, 0xA1, 0x8E, 'a'}, 2, 1},
        {"EUC-JP three-byte character", codec::kEucJp, {0x8F, 0xB0, 0xA1}, 1, 2},
        {"an encoding with no check", codec::kUtf8, {'a'}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const codec::CleanDecoding result = codec::CheckDecoding(c.encoding, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(result.wideChars, c.wide);
        EXPECT_EQ(result.faults, c.faults);
        EXPECT_EQ(result.rare, c.rare);
    }
}

// Big5 bytes are nearly all GBK pairs, so only how unusual the characters are tells a GB
// answer for Big5 text from a right one.
TEST(CleanDecoding, Big5ReadAsGbIsFullOfCharactersOutsideGb2312) {
    const Bytes big5 = Encoded(testing_support::kTraditionalProse, "BIG5");
    const Bytes gb = Encoded(testing_support::kSimplifiedProse, "GBK");
    const codec::CleanDecoding asGb = codec::CheckDecoding(codec::kGb, big5.data(), big5.size());
    // Asks for more than one rare character in kWideCharsPerFault wide ones. Multiplying instead
    // of dividing avoids rounding and a division by zero, and if nothing had decoded, 0 > 0 would
    // fail the test.
    EXPECT_GT(asGb.rare * EncodingDetector::kWideCharsPerFault, asGb.wideChars);
    EXPECT_EQ(codec::CheckDecoding(codec::kGb, gb.data(), gb.size()).rare, 0u);
}

// The check decodes with modes of its own: an escape seen in an earlier book changes
// neither its verdict nor the reader's modes.
TEST(CleanDecoding, LeavesTheShiftJisModesAlone) {
    // The modes are shared by the whole process, so the test sets them as an earlier escape might
    // and clears them at the end for the tests that follow. The checks between are EXPECTs, so a
    // failure still reaches that reset.
    codec::ShiftJisModes() = {true, false};
    const Bytes pair = {0x88, 0x9F};
    EXPECT_EQ(codec::CheckDecoding(codec::kShiftJis, pair.data(), pair.size()).faults, 0u);
    EXPECT_TRUE(codec::ShiftJisModes().twoByte);
    codec::ShiftJisModes() = {};
}

}  // namespace
