#include <gtest/gtest.h>

#include <string>

#include "BookFixture.h"
#include "EncodedText.h"
#include "codec/Decoders.h"
#include "platform/Utf.h"

namespace {

using book_test::BookFixture;
using book_test::Encoded;

struct EncodedCase {
    const char* charset;
    std::uint32_t encodeBefore;
    std::uint32_t encode;
    const char* sample;  // UTF-8, one line
};

// Without a mark a Unicode Encode gives way to Big5. Each sample holds what makes its count differ from two bytes a character: GBK pairs
// and a four-byte GB 18030 sequence, half-width katakana in one byte (Shift-JIS) or two
// (EUC-JP), UTF-8 sequences of three and four bytes.
const EncodedCase kCases[] = {
    {"BIG5", codec::kUtf16, codec::kBig5, "中文測試，一二三 Big5 text\n"},
    {"GB2312", codec::kGb, codec::kGb, "中文测试，一二三 GB text\n"},
    {"GBK", codec::kGb, codec::kGb, "镕堃 GBK only\n"},
    {"GB18030", codec::kGb, codec::kGb, "四字节😀 GB 18030\n"},
    {"SHIFT_JIS", codec::kShiftJis, codec::kShiftJis, "日本語テキスト、ｶﾀｶﾅ SJIS\n"},
    {"EUC-JP", codec::kEucJp, codec::kEucJp, "日本語テキスト、ｶﾀｶﾅ EUC\n"},
    {"UTF-8", codec::kBig5, codec::kUtf8, "中文 日本語 😀 UTF-8\n"},
};

class EncodedBook : public BookFixture {};

// Small files get the least capacity; large ones are counted, and the count must hold
// all that the decoder yields for a well-formed file.
TEST_F(EncodedBook, WellFormedFilesDecodeWhole) {
    for (const EncodedCase& c : kCases) {
        for (int repeats : {1, 12000}) {
            SCOPED_TRACE(testing::Message() << c.charset << " x" << repeats);
            std::string text;
            for (int i = 0; i < repeats; ++i) text += c.sample;
            std::string bytes = Encoded(text, c.charset);
            ASSERT_FALSE(bytes.empty());
            std::u16string expected = platform::Utf8ToUtf16(text);
            for (char16_t& unit : expected)
                if (unit == u'\n') unit = u'\r';
            ASSERT_TRUE(Load(bytes, c.encodeBefore));
            EXPECT_EQ(Encode(), c.encode);
            EXPECT_EQ(Text(), expected);
            EXPECT_GT(doc.textCapacity, doc.textLength);
        }
    }
}

}  // namespace
