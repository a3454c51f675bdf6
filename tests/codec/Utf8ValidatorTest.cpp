// The UTF-8 rule of the loader: a file without a mark is read as UTF-8 when its bytes are
// valid UTF-8 holding at least one multi-byte sequence.

#include <gtest/gtest.h>

#include <string>

#include "codec/DecodeHelpers.h"
#include "codec/Decoders.h"

namespace {

using codec_fixture::B;
using codec_fixture::Bytes;

struct ValidatorCase {
    const char* name;
    Bytes bytes;
    bool utf8;
};

std::ostream& operator<<(std::ostream& out, const ValidatorCase& c) { return out << c.name; }

class CodecUtf8Validator : public testing::TestWithParam<ValidatorCase> {};

// Fed whole and fed in two pieces cut at every point: the verdict is the same.
TEST_P(CodecUtf8Validator, Verdict) {
    const ValidatorCase& c = GetParam();
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
        codec::Utf8Validator validator;
        validator.Feed(c.bytes.data(), cut);
        validator.Feed(c.bytes.data() + cut, c.bytes.size() - cut);
        EXPECT_EQ(validator.IsUtf8WithMultiByte(), c.utf8) << "cut at " << cut;
    }
}

const ValidatorCase kCases[] = {
    {"Empty", {}, false},
    {"AsciiOnly", B("plain text\r\n"), false},
    {"TwoThreeFourBytes", B("a\xC3\xA9\xE4\xB8\x80\xF0\x9F\x98\x80"), true},
    {"Mark", B("\xEF\xBB\xBF" "abc"), true},
    {"LastCodePoint", B("\xF4\x8F\xBF\xBF"), true},
    {"LoneContinuation", B("\xC3\xA9\x80"), false},
    {"Overlong", B("\xC3\xA9\xC0\xAF"), false},
    {"OverlongThreeBytes", B("\xE0\x9F\xBF"), false},
    {"Surrogate", B("\xED\xA0\x80"), false},
    {"PastLastPlane", B("\xF4\x90\x80\x80"), false},
    {"TruncatedAtEnd", B("\xC3\xA9\xE4\xB8"), false},
    {"GbText", B("\xB0\xA1\xB0\xA2"), false},
    {"Latin1Byte", B("caf\xE9"), false},
    // Past eight ASCII bytes, which are passed over a word at a time.
    {"LongAsciiThenIdeograph", B("0123456789abcdef\xE4\xB8\x80 tail"), true},
    {"LongAsciiThenLoneContinuation", B("0123456789abcdef\xE4\xB8\x80 tail\x80"), false},
    {"LongAsciiThenOverlong", B("0123456789abcdefgh\xE0\x9F\xBF"), false},
    {"LongAsciiThenBrokenFourBytes", B("0123456789abcdefgh\xF0\x9F\x41\x80"), false},
    {"LongAsciiThenTruncated", B("0123456789abcdefgh\xF0\x9F\x98"), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, CodecUtf8Validator, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
