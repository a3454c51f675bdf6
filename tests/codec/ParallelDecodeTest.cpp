#include <gtest/gtest.h>

#include <algorithm>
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
    const std::u16string expected = DecodeWhole(encoding, bytes, true);
    codec::ShiftJisModes() = {};
    const std::size_t units = codec::CountChars(encoding, bytes.data(), bytes.size());
    codec::ParallelDecode runs(encoding, bytes.data(), bytes.size());
    EXPECT_EQ(runs.Runs() > 1, expectRuns);
    // Decoded counted first; decoded uncounted, at each run's first byte and moved down; and
    // uncounted into room only for the units, which counts first.
    enum class Mode { kCountedFirst, kCountedByDecoding, kTightRoom };
    std::vector<std::vector<std::uint32_t>> runUnits;
    for (Mode mode : {Mode::kCountedFirst, Mode::kCountedByDecoding, Mode::kTightRoom}) {
        SCOPED_TRACE(static_cast<int>(mode));
        codec::ParallelDecode decoding(encoding, bytes.data(), bytes.size());
        if (mode == Mode::kCountedFirst) {
            ASSERT_TRUE(decoding.Count());
            ASSERT_EQ(decoding.Units(), units);
        }
        std::u16string got((mode == Mode::kTightRoom ? units : decoding.Room()) + 1, u'\0');
        codec::DecoderState state{};
        state.mapLoneLf = true;
        codec::TextSink sink{got.data(), 0, got.size()};
        ASSERT_TRUE(decoding.Decode(state, sink));
        codec::ShiftJisModes() = {};
        EXPECT_EQ(sink.length, units);
        EXPECT_EQ(decoding.Units(), units);
        runUnits.push_back(decoding.RunUnits());
        got.resize(sink.length);
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_TRUE(got == expected);
    }
    ASSERT_TRUE(runs.Count());
    // Each run's units, kept for a later open, are the count's whichever way they were had;
    // a new cut of the same bytes takes them for its count, and refuses what cannot be its.
    for (const auto& kept : runUnits) EXPECT_TRUE(kept == runs.RunUnits());
    codec::ParallelDecode reopened(encoding, bytes.data(), bytes.size());
    ASSERT_TRUE(reopened.TakeCounts(runs.RunUnits()));
    for (std::size_t run = 0; run <= runs.Runs(); ++run) EXPECT_EQ(reopened.UnitsBefore(run), runs.UnitsBefore(run));
    std::vector<std::uint32_t> wrong = runs.RunUnits();
    wrong.push_back(0);
    EXPECT_FALSE(codec::ParallelDecode(encoding, bytes.data(), bytes.size()).TakeCounts(wrong));
    wrong.pop_back();
    wrong.back() = static_cast<std::uint32_t>(runs.BytesOf(runs.Runs() - 1, runs.Runs()) + 1);
    EXPECT_FALSE(codec::ParallelDecode(encoding, bytes.data(), bytes.size()).TakeCounts(wrong));
    // Any few runs decoded alone, at the place their counts give them, are that part of
    // the whole.
    const std::size_t last = runs.Runs();
    for (std::size_t first : {std::size_t{0}, last / 2, last - 1}) {
        const std::size_t end = std::min(first + 3, last);
        std::u16string part(runs.BytesOf(first, end) + 1, u'\0');
        codec::TextSink partSink{part.data(), 0, part.size()};
        runs.DecodeRange(first, end, true, partSink);
        const std::size_t at = runs.UnitsBefore(first);
        EXPECT_EQ(partSink.length, runs.UnitsBefore(end) - at) << "runs " << first << ".." << end;
        EXPECT_TRUE(std::u16string_view(part.data(), partSink.length) ==
                    std::u16string_view(expected).substr(at, partSink.length))
            << "runs " << first << ".." << end;
        EXPECT_EQ(runs.RunAt(at), first);
        if (at > 0) EXPECT_EQ(runs.RunAt(at - 1), first - 1);
    }
    EXPECT_EQ(runs.RunAt(runs.Units() + 5), last - 1);
}

TEST(ParallelDecode, RunsGiveWhatOneRunGives) {
    const std::uint32_t encodings[] = {codec::kBig5, codec::kGb, codec::kShiftJis, codec::kEucJp, codec::kUtf8,
                                       codec::kUtf16};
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

// A cancelled count or decoding stops and says so; the count can be taken again.
TEST(ParallelDecode, ACancelledPassSaysSo) {
    const Bytes bytes = Adversarial(3);
    codec::ParallelDecode runs(codec::kGb, bytes.data(), bytes.size());
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(runs.Count(&cancel));
    EXPECT_FALSE(runs.Counted());
    ASSERT_TRUE(runs.Count());
    std::u16string got(runs.Units() + 1, u'\0');
    codec::DecoderState state{};
    codec::TextSink sink{got.data(), 0, got.size()};
    EXPECT_FALSE(runs.Decode(state, sink, &cancel));
}

// The UTF-8 check run by run, from the first run's end or from the start, is the check of
// the whole: for real UTF-8 text, for the same text broken in its last run or cut inside
// a character before a line end in its middle, and for ASCII whose only multi-byte
// character comes late.
TEST(ParallelDecode, TheUtf8CheckRunByRunIsTheWholeCheck) {
    const auto real = Encode(CommonCjkText(kBytes / 2, 11), "UTF-8");
    ASSERT_TRUE(real);
    Bytes brokenLate = *real;
    brokenLate[brokenLate.size() - 100] = 0xFF;
    Bytes cutBeforeLf = *real;
    const std::size_t middle = cutBeforeLf.size() / 2;
    const auto lf = std::find(cutBeforeLf.begin() + middle, cutBeforeLf.end(), 0x0A);
    ASSERT_NE(lf, cutBeforeLf.end());
    *(lf - 1) = 0xE4;  // a lead byte with its continuations missing
    Bytes asciiThenOne(kBytes, 'a');
    for (std::size_t at = 79; at < asciiThenOne.size(); at += 80) asciiThenOne[at] = 0x0A;
    const std::uint8_t ideograph[] = {0xE4, 0xB8, 0x80};
    std::copy(std::begin(ideograph), std::end(ideograph), asciiThenOne.end() - 40);
    const struct {
        const char* name;
        const Bytes& bytes;
        bool utf8;
    } cases[] = {{"real", *real, true}, {"broken late", brokenLate, false},
                 {"cut before a line end", cutBeforeLf, false}, {"ASCII then one", asciiThenOne, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        codec::Utf8Validator serial;
        serial.Feed(c.bytes.data(), c.bytes.size());
        ASSERT_EQ(serial.IsUtf8WithMultiByte(), c.utf8);
        const codec::ParallelDecode runs(codec::kUtf8, c.bytes.data(), c.bytes.size());
        ASSERT_GT(runs.Runs(), 2u);
        const std::size_t firstEnd = runs.BytesOf(0, 1);
        codec::Utf8Validator part;
        part.Feed(c.bytes.data(), firstEnd);
        for (const std::size_t from : {std::size_t{0}, firstEnd}) {
            const std::optional<codec::Utf8Validator> rest = runs.CheckUtf8From(from);
            ASSERT_TRUE(rest);
            codec::Utf8Validator whole = from == 0 ? codec::Utf8Validator{} : part;
            whole.Append(*rest);
            EXPECT_EQ(whole.IsUtf8WithMultiByte(), c.utf8) << from;
        }
    }
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(codec::ParallelDecode(codec::kUtf8, real->data(), real->size()).CheckUtf8From(0, &cancel));
}

TEST(ParallelDecode, SmallOrLineLessBytesAreOneRun) {
    ExpectSameAsOneRun(codec::kGb, Bytes(100000, 0xB0), false);
    ExpectSameAsOneRun(codec::kGb, Bytes(kBytes, 0xB0), false);
}

}  // namespace
