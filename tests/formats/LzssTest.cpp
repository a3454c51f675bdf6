// The chapter compression: what the compressor writes the expander gives back exactly, in
// pieces of any size, and a hostile stream expands within its bounds.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "input/BookInput.h"
#include "formats/ChapterReader.h"
#include "formats/LzssCompressor.h"
#include "formats/LzssExpander.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Expands `stream` fed `piece` bytes at a time, into at most `limit` bytes.
Bytes Expand(const Bytes& stream, std::size_t limit, std::size_t piece) {
    std::vector<char16_t> units(limit / 2 + 1, 0);
    formats::LzssExpander expander(units.data(), limit);
    for (std::size_t at = 0; at < stream.size(); at += piece)
        if (!expander.Feed(stream.data() + at, std::min(piece, stream.size() - at))) break;
    Bytes out;
    for (std::uint64_t i = 0; i < expander.written(); ++i)
        out.push_back(static_cast<std::uint8_t>(units[i / 2] >> (i % 2 * 8)));
    return out;
}

Bytes Repeat(std::string_view pattern, std::size_t count) {
    Bytes out;
    while (out.size() < count)
        out.push_back(static_cast<std::uint8_t>(pattern[out.size() % pattern.size()]));
    return out;
}

Bytes Noise(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Bytes out(count);
    for (std::uint8_t& byte : out) byte = static_cast<std::uint8_t>(random());
    return out;
}

// Chinese text as UTF-16LE bytes, with the repetition real prose has.
Bytes Prose(std::size_t units) {
    const std::u16string phrases[] = {u"第一章，打開一本書。", u"這是中文的閱讀器，",
                                      u"Quirel reads books. ", u"他說：「好。」\r"};
    std::mt19937 random(7);
    Bytes out;
    while (out.size() < 2 * units)
        for (char16_t unit : phrases[random() % 4]) {
            out.push_back(static_cast<std::uint8_t>(unit));
            out.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
    out.resize(2 * units);
    return out;
}

// A pattern of `period` bytes that does not repeat within itself, repeated: every match
// lies exactly `period` back.
Bytes Periodic(std::size_t period, std::size_t count) {
    Bytes unit = Noise(period, static_cast<unsigned>(period));
    Bytes out;
    while (out.size() < count) out.push_back(unit[out.size() % period]);
    return out;
}

TEST(Lzss, CompressedTextExpandsToItselfInAnyPieces) {
    const struct {
        const char* name;
        Bytes input;
    } cases[] = {
        {"nothing", {}},
        {"one byte", {0x41}},
        {"shorter than a match", Repeat("ab", 2)},
        {"a match overlapping its own output", Repeat("a", 20000)},
        {"spaces, which the window starts with", Repeat(" ", 5000)},
        {"no matches at all", Noise(30000, 1)},
        {"prose", Prose(60000)},
        {"matches a whole window back", Periodic(4096, 20000)},
        {"matches just inside the window", Periodic(4095, 20000)},
        {"repeats just outside the window", Periodic(4097, 20000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = formats::LzssCompressor().Compress(c.input);
        for (std::size_t piece :
             {std::size_t{1}, std::size_t{7}, std::size_t{12000}, stream.size() + 1}) {
            SCOPED_TRACE(piece);
            EXPECT_EQ(Expand(stream, c.input.size(), piece), c.input);
        }
    }
}

TEST(Lzss, ProseCompressesToLessThanHalf) {
    const Bytes text = Prose(100000);
    EXPECT_LT(formats::LzssCompressor().Compress(text).size(), text.size() / 2);
}

// Streams no compressor writes: what they expand to is fixed by the window's rules.
TEST(Lzss, HostileStreamsExpandWithinTheirBounds) {
    const struct {
        const char* name;
        Bytes stream;
        std::size_t limit;
        Bytes expected;
    } cases[] = {
        {"a first flag byte of 0 starts with a match, into the spaces before the text",
         {0x00, 0x00, 0x00},
         100,
         Repeat(" ", 3)},
        {"a match from the last space runs into its own output",
         {0x00, 0xED, 0xFF},
         100,
         Repeat(" ", 18)},
        {"a match of the window's unwritten tail gives 0 bytes",
         {0x00, 0xFA, 0xF0},
         100,
         Bytes(3, 0)},
        {"a literal, then a match that copies it forward",
         {0x01, 'x', 0xEE, 0xF2},
         100,
         Repeat("x", 6)},
        {"a match cut short by the end of the stream", {0x01, 'x', 0xEE}, 100, Repeat("x", 1)},
        {"a flag byte with nothing after it", {0xFF}, 100, {}},
        {"the output stops at its limit", {0xFF, 'a', 'b', 'c', 'd'}, 3, Repeat("abc", 3)},
        {"matches of 18 stop at the limit", {0x00, 0, 0xFF, 0, 0xFF, 0, 0xFF}, 40, Repeat(" ", 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, c.stream.size() + 1}) {
            SCOPED_TRACE(piece);
            EXPECT_EQ(Expand(c.stream, c.limit, piece), c.expected);
        }
    }
}

// Eight matches of 18 bytes under each flag byte: the most a stream can expand.
TEST(Lzss, NoStreamExpandsPastNineTimesItsLength) {
    Bytes stream;
    for (int group = 0; group < 100; ++group) {
        stream.push_back(0x00);
        for (int item = 0; item < 8; ++item) stream.insert(stream.end(), {0x00, 0x0F});
    }
    const Bytes out = Expand(stream, 100 * stream.size(), 64);
    EXPECT_EQ(out.size(), 100u * 8 * 18);
    EXPECT_LT(out.size(), 9 * stream.size());
}

// A chapter whose stream ends after an odd number of bytes: its last unit is that byte
// alone, whatever the buffer held before.
TEST(Lzss, AChapterOfAnOddNumberOfBytesEndsWithADefinedUnit) {
    for (std::size_t length : {std::size_t{1}, std::size_t{3}, std::size_t{20001}}) {
        SCOPED_TRACE(length);
        const Bytes text = Repeat("odd bytes ", length);
        const Bytes stream = formats::LzssCompressor().Compress(text);
        testing_support::TempDir dir;
        const std::string path = dir.Write("chapter.lzss", stream);
        input::BookInput file;
        ASSERT_TRUE(file.Open(path, input::kBookOpenMode));
        std::vector<char16_t> units(length / 2 + 1, u'\xABCD');
        const std::uint64_t written = formats::ChapterReader(file).Decompress(units.data(), 2 * units.size(), stream.size());
        ASSERT_EQ(written, length);
        EXPECT_EQ(units.back(), char16_t{text.back()});
    }
}

}  // namespace
