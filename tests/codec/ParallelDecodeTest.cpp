#include <gtest/gtest.h>

#include <random>

#include "DecodeHelpers.h"
#include "EncodedText.h"
#include "codec/Decoders.h"
#include "codec/ParallelDecode.h"

namespace {

using namespace codec_fixture;

constexpr std::size_t kBytes = 6u << 20;  // enough to be cut into runs

// Bytes that end and break characters in every way, with line ends among them: LF after
// lead bytes, after GB 18030 second bytes, lone CR and LF, bytes high and low.
Bytes Adversarial(std::uint32_t seed) {
    std::mt19937 random(seed);
    const std::uint8_t pieces[] = {0x0A, 0x0D, 0x81, 0x30, 0xA4, 0x40, 0xE3, 0x80, 0x8E, 0x8F, 0x1B};
    Bytes bytes;
    bytes.reserve(kBytes);
    while (bytes.size() < kBytes) {
        std::uint32_t pick = random();
        bytes.push_back(pick % 3 == 0 ? pieces[(pick >> 8) % sizeof pieces] : static_cast<std::uint8_t>(pick >> 16));
    }
    return bytes;
}

// What the single-threaded decoder gives and what the runs give, for `bytes`, each from the
// Shift-JIS modes off, as escapes in the bytes change them for the rest of the process.
void ExpectSameAsOneRun(std::uint32_t encoding, const Bytes& bytes, bool expectRuns) {
    codec::ShiftJisModes() = {};
    codec::ParallelDecode runs(encoding, bytes.data(), bytes.size());
    EXPECT_EQ(runs.Runs() > 1, expectRuns);
    ASSERT_EQ(runs.Units(), codec::CountChars(encoding, bytes.data(), bytes.size()));
    std::u16string got(runs.Units() + 1, u'\0');
    codec::DecoderState state{};
    state.mapLoneLf = true;
    codec::TextSink sink{got.data(), 0, got.size()};
    runs.Decode(state, sink);
    EXPECT_EQ(sink.length, runs.Units());
    got.resize(sink.length);
    codec::ShiftJisModes() = {};
    const std::u16string expected = DecodeWhole(encoding, bytes, true);
    codec::ShiftJisModes() = {};
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
}

TEST(ParallelDecode, RunsGiveWhatOneRunGives) {
    const std::uint32_t encodings[] = {codec::kBig5, codec::kGb, codec::kShiftJis, codec::kEucJp, codec::kUtf8};
    for (std::uint32_t encoding : encodings) {
        SCOPED_TRACE(encoding);
        Bytes adversarial = Adversarial(encoding);
        // Shift-JIS escapes change the modes midway: that text stays one run.
        ExpectSameAsOneRun(encoding, adversarial, encoding != codec::kShiftJis);
        if (encoding == codec::kShiftJis) {
            for (std::uint8_t& b : adversarial)
                if (b == 0x1B) b = 0x1C;
            ExpectSameAsOneRun(encoding, adversarial, true);
        }
        if (encoding == codec::kUtf8) continue;
        const auto real = Encode(CommonCjkText(kBytes / 2, 7), IconvCharset(encoding));
        ASSERT_TRUE(real);
        ExpectSameAsOneRun(encoding, *real, true);
    }
}

TEST(ParallelDecode, SmallOrLineLessBytesAreOneRun) {
    ExpectSameAsOneRun(codec::kGb, Bytes(100000, 0xB0), false);
    ExpectSameAsOneRun(codec::kGb, Bytes(kBytes, 0xB0), false);
}

}  // namespace
