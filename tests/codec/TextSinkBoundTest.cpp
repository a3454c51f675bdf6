// Malformed bytes against a small TextSink: no decoder writes past the capacity, the final
// 0 always has its place, and CountChars still counts exactly what an unbounded sink takes.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codec/DecodeHelpers.h"
#include "codec/Decoders.h"

namespace {

using codec_fixture::Bytes;

constexpr char16_t kGuard = 0xBEEF;

// mt19937 gives the same numbers for the same seed everywhere, so a failure can be repeated.
Bytes RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

class CodecTextSinkBound : public testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override { codec::ShiftJisModes() = {}; }
};

TEST_P(CodecTextSinkBound, SmallCapacityIsNeverPassed) {
    const std::uint32_t encoding = GetParam();
    const Bytes bytes = RandomBytes(4000, 11 + encoding);
    for (std::size_t capacity : {0u, 1u, 2u, 7u, 100u}) {
        // Four guard units follow the capacity, within the string's own memory, so a small overrun
        // shows as a changed guard.
        std::u16string units(capacity + 4, kGuard);
        codec::TextSink sink{units.data(), 0, capacity};
        codec::DecoderState state{};
        // Random bytes can hold Shift-JIS escapes, so each capacity starts with the modes cleared.
        codec::ShiftJisModes() = {};
        codec::DecodeBytes(encoding, bytes.data(), bytes.size(), state, sink);
        sink.Terminate();
        // One unit is kept for the final 0: capacity 7 allows a length of at most 6. Capacity 0
        // has no room even for that, so the length must be 0 and the terminator is not looked for.
        EXPECT_LT(sink.length, std::max<std::size_t>(capacity, 1)) << capacity;
        if (capacity > 0) {
            EXPECT_EQ(units[sink.length], 0) << capacity;
        }
        EXPECT_EQ(units.substr(capacity), std::u16string(4, kGuard)) << capacity;
    }
}

TEST_P(CodecTextSinkBound, CountIsExactForMalformedBytes) {
    const std::uint32_t encoding = GetParam();
    const Bytes bytes = RandomBytes(20000, 23 + encoding);
    const std::u16string decoded = codec_fixture::DecodeInBlocks(encoding, bytes, 12000);
    // The decoding above may have changed the modes, and the count must start from the same ones
    // to agree.
    codec::ShiftJisModes() = {};
    EXPECT_EQ(codec::CountChars(encoding, bytes.data(), bytes.size()), decoded.size());
}

INSTANTIATE_TEST_SUITE_P(Encodings, CodecTextSinkBound,
                         testing::Values(codec::kBig5, codec::kGb, codec::kUtf16,
                                         codec::kShiftJis, codec::kEucJp, codec::kUtf8));

}  // namespace
