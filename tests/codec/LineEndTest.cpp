// The line-end rule of this platform: an LF whose previous byte (UTF-16: unit) in the file
// is not CR is stored as CR, one unit for one unit; the rule looks at the file, not at
// what was stored, and holds across block boundaries and through the byte entry points.

#include <gtest/gtest.h>

#include <string>

#include "codec/DecodeHelpers.h"
#include "codec/Decoders.h"

namespace {

using codec_fixture::Bytes;

struct LineEndCase {
    const char* name;
    std::u16string file;  // ASCII text, as every encoding writes it
    std::u16string stored;
};

std::ostream& operator<<(std::ostream& out, const LineEndCase& c) { return out << c.name; }

Bytes InEncoding(const std::u16string& text, std::uint32_t encoding) {
    Bytes bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        if (encoding == codec::kUtf16) bytes.push_back(0);
    }
    return bytes;
}

const std::uint32_t kAllEncodings[] = {codec::kBig5,     codec::kGb,    codec::kUtf16,
                                       codec::kShiftJis, codec::kEucJp, codec::kUtf8};

class CodecLineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(CodecLineEnds, LoneLfBecomesCr) {
    const LineEndCase& c = GetParam();
    for (std::uint32_t encoding : kAllEncodings) {
        const Bytes bytes = InEncoding(c.file, encoding);
        const std::size_t unitBytes = encoding == codec::kUtf16 ? 2 : 1;
        EXPECT_EQ(codec_fixture::DecodeWhole(encoding, bytes, true), c.stored) << encoding;
        EXPECT_EQ(codec_fixture::DecodeInBlocks(encoding, bytes, unitBytes, true), c.stored)
            << "one unit per block, encoding " << encoding;
        EXPECT_EQ(codec_fixture::DecodeByteByByte(encoding, bytes, true), c.stored) << encoding;
        EXPECT_EQ(codec_fixture::DecodeWhole(encoding, bytes, false), c.file) << "rule off";
    }
}

const LineEndCase kLineEnds[] = {
    {"Lf", u"a\nb\n", u"a\rb\r"},
    {"LfFirstInFile", u"\na", u"\ra"},
    {"CrLf", u"a\r\nb\r\n", u"a\r\nb\r\n"},
    {"Cr", u"a\rb\r", u"a\rb\r"},
    {"Mixed", u"a\nb\r\nc\rd\n", u"a\rb\r\nc\rd\r"},
    {"LfLfIsBlankLine", u"a\n\nb", u"a\r\rb"},
    {"CrLfLf", u"a\r\n\nb", u"a\r\n\rb"},
    {"CrCrLf", u"\r\r\n", u"\r\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CodecLineEnds, testing::ValuesIn(kLineEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// The previous byte is the file's, whatever it decoded to: a CR that broke a pair is a CR
// and keeps the LF after it an LF, while the LF after a pair is a lone one.
TEST(CodecLineEndsInPairs, PreviousByteIsTheFilesByte) {
    const Bytes bytes = codec_fixture::B("\xA4\x0D\x0A\xA4\x40\x0A");
    EXPECT_EQ(codec_fixture::DecodeWhole(codec::kBig5, bytes, true), u"\uFFFF\r\n\u4E00\r");
}

}  // namespace
