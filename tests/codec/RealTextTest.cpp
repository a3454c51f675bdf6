// Text that glibc's iconv wrote, in every encoding: it decodes back to the characters it
// was made from, also in the loader's 12000-byte blocks, and CountChars counts what the
// decoder stores for it, so BookText sized by the count holds all of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/DecodeHelpers.h"
#include "codec/Decoders.h"
#include "codec/EncodedText.h"

namespace {

using codec_fixture::Bytes;

constexpr std::size_t kBlock = 12000;

struct EncodingCase {
    const char* name;
    std::uint32_t encoding;
    std::u16string extra;  // characters only this encoding holds
};

std::ostream& operator<<(std::ostream& out, const EncodingCase& c) { return out << c.name; }

class CodecRealText : public testing::TestWithParam<EncodingCase> {
protected:
    void SetUp() override { codec::ShiftJisModes() = {}; }
};

TEST_P(CodecRealText, DecodesBackAndCountsExactly) {
    const EncodingCase& c = GetParam();
    std::u16string text = codec_fixture::CommonCjkText(30000, 7);
    text += c.extra;
    const auto bytes = codec_fixture::Encode(text, codec_fixture::IconvCharset(c.encoding));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(codec_fixture::DecodeInBlocks(c.encoding, *bytes, kBlock), text);
    EXPECT_EQ(codec::CountChars(c.encoding, bytes->data(), bytes->size()), text.size());
}

std::vector<std::u16string> CodePoints(const std::u16string& text) {
    std::vector<std::u16string> points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = (text[i] & 0xFC00) == 0xD800 && i + 1 < text.size();
        points.push_back(text.substr(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return points;
}

// Each character cut by a block boundary after each of its bytes but the last.
TEST_P(CodecRealText, CharacterCutByBlockBoundary) {
    const EncodingCase& c = GetParam();
    const std::size_t unitBytes = c.encoding == codec::kUtf16 ? 2 : 1;
    for (const std::u16string& character : CodePoints(u"\u4E00" + c.extra)) {
        const auto encoded =
            codec_fixture::Encode(character, codec_fixture::IconvCharset(c.encoding));
        ASSERT_TRUE(encoded.has_value());
        for (std::size_t cut = unitBytes; cut < encoded->size(); cut += unitBytes) {
            const std::u16string prefix((kBlock - cut) / unitBytes, u'a');
            Bytes bytes = *codec_fixture::Encode(prefix, codec_fixture::IconvCharset(c.encoding));
            bytes.insert(bytes.end(), encoded->begin(), encoded->end());
            EXPECT_EQ(codec_fixture::DecodeInBlocks(c.encoding, bytes, kBlock), prefix + character)
                << "cut after byte " << cut << " of U+" << std::hex << int(character[0]);
        }
    }
}

const EncodingCase kEncodings[] = {
    {"Big5", codec::kBig5, u"\u650A\u7881\u79D4"},
    {"Gb", codec::kGb, u"\u00E9\u20AC\u2170\U00020000\U0001F600"},
    {"Utf16", codec::kUtf16, u"\U0001F600"},
    {"ShiftJis", codec::kShiftJis, u"\uFF71\uFF9F\u7199"},
    {"EucJp", codec::kEucJp, u"\uFF71\uFF9F\u7199"},
    {"Utf8", codec::kUtf8, u"\u00E9\u4E00\U0001F600"},
};

INSTANTIATE_TEST_SUITE_P(Encodings, CodecRealText, testing::ValuesIn(kEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
