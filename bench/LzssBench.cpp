// Expanding a 20 MB chapter (10 million units of text like a Chinese novel, as UTF-16LE) the
// way the chapter reader does (12000-byte blocks into the text), against zlib inflating the
// same text in the same run; and the packer's compressor against zlib's deflate at its
// default level. Prints MB/s of expanded text for each and the ratios.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "codec/EncodedText.h"
#include "formats/LzssCompressor.h"
#include "formats/LzssExpander.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr std::size_t kUnits = 10'000'000;
// These are bytes of compressed input per Feed call, not of expanded text.
constexpr std::size_t kBlock = 12000;

struct Sample {
    std::vector<std::uint8_t> text;  // UTF-16LE
    std::vector<std::uint8_t> lzss;
    std::vector<std::uint8_t> deflated;
};

// The sample is built on the first call. Each benchmark makes that call before its loop, so the
// slow preparation is never timed.
const Sample& TheSample() {
    static const Sample sample = [] {
        Sample s;
        // Each unit is split by hand, low byte first, so 0x4E2D is stored as 2D 4E whatever the
        // byte order of the machine.
        for (char16_t unit : codec_fixture::CommonCjkText(kUnits, 2024))
            s.text.insert(s.text.end(), {std::uint8_t(unit), std::uint8_t(unit >> 8)});
        s.lzss = formats::LzssCompressor().Compress(s.text);
        // zlib uses this variable both ways: it goes in as the room available, here the worst case
        // for this length, and comes back as the bytes written. The second resize then trims the
        // vector, so that its size is the true compressed length for BM_Inflate and for the
        // printed table.
        uLongf size = compressBound(s.text.size());
        s.deflated.resize(size);
        if (compress2(s.deflated.data(), &size, s.text.data(), s.text.size(),
                      Z_DEFAULT_COMPRESSION) != Z_OK) {
            std::fprintf(stderr, "lzss_bench: zlib cannot compress the text\n");
            std::exit(1);
        }
        s.deflated.resize(size);
        return s;
    }();
    return sample;
}

// Items here are bytes of plain text, for packing as well as expanding, so both formats are
// measured by the same amount of work however small their output is. A pass of 0.1 s over
// 20,000,000 bytes gives 200 MB/s.
void SetTextBytes(benchmark::State& state) {
    state.SetItemsProcessed(
        static_cast<std::int64_t>(state.iterations() * TheSample().text.size()));
}

void BM_Expand(benchmark::State& state) {
    const Sample& s = TheSample();
    // The buffer is counted in 16-bit units, while the expander is given the length in bytes,
    // twice as many. One unit is spare.
    std::vector<char16_t> units(s.text.size() / 2 + 1);
    for (auto _ : state) {
        // A new expander per pass starts again at the beginning of the buffer. Within a pass all
        // blocks must go to the same one in order, since a block can end anywhere in the
        // compressed stream. For 25000 compressed bytes the blocks are 12000, 12000 and 1000.
        formats::LzssExpander expander(units.data(), s.text.size());
        for (std::size_t at = 0; at < s.lzss.size(); at += kBlock)
            expander.Feed(s.lzss.data() + at, std::min(kBlock, s.lzss.size() - at));
        benchmark::DoNotOptimize(units.data());
        benchmark::ClobberMemory();
    }
    SetTextBytes(state);
}
BENCHMARK(BM_Expand)->Unit(benchmark::kMillisecond);

void BM_Inflate(benchmark::State& state) {
    const Sample& s = TheSample();
    std::vector<std::uint8_t> out(s.text.size());
    for (auto _ : state) {
        // The size is set again in every pass because uncompress reads it as the buffer's capacity
        // and overwrites it with the length produced.
        uLongf size = out.size();
        if (uncompress(out.data(), &size, s.deflated.data(), s.deflated.size()) != Z_OK) {
            state.SkipWithError("inflate failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    SetTextBytes(state);
}
BENCHMARK(BM_Inflate)->Unit(benchmark::kMillisecond);

// The compressor and its result are created inside the loop, so their allocation is timed too,
// whereas BM_Deflate writes into a buffer made beforehand.
void BM_Compress(benchmark::State& state) {
    const Sample& s = TheSample();
    for (auto _ : state)
        benchmark::DoNotOptimize(formats::LzssCompressor().Compress(s.text).data());
    SetTextBytes(state);
}
BENCHMARK(BM_Compress)->Unit(benchmark::kMillisecond);

void BM_Deflate(benchmark::State& state) {
    const Sample& s = TheSample();
    // With compressBound bytes the output fits even if the text does not shrink.
    std::vector<std::uint8_t> out(compressBound(s.text.size()));
    for (auto _ : state) {
        // Without this reset the second pass would be offered only the compressed length of the
        // first as its room.
        uLongf size = out.size();
        compress2(out.data(), &size, s.text.data(), s.text.size(), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out.data());
    }
    SetTextBytes(state);
}
BENCHMARK(BM_Deflate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const Sample& s = TheSample();
        // The rates are bytes of text per second, so dividing by 1e6 gives decimal megabytes, the
        // unit of the sizes printed below.
        const double expand = r.Rate("BM_Expand") / 1e6, inflate = r.Rate("BM_Inflate") / 1e6;
        const double compress = r.Rate("BM_Compress") / 1e6, deflate = r.Rate("BM_Deflate") / 1e6;
        std::printf("\ntext %.1f MB; LZSS %.1f MB, deflate %.1f MB\n", s.text.size() / 1e6,
                    s.lzss.size() / 1e6, s.deflated.size() / 1e6);
        // Above 1.00x the LZSS code is the faster one: 600 MB/s against 400 MB/s prints 1.50x. A
        // missing zlib figure gives 0.00x instead of a division by zero.
        std::printf("expand  %7.0f MB/s of text, inflate %7.0f MB/s: %.2fx\n", expand, inflate,
                    inflate > 0 ? expand / inflate : 0.0);
        std::printf("pack    %7.1f MB/s of text, deflate %7.1f MB/s: %.2fx\n", compress, deflate,
                    deflate > 0 ? compress / deflate : 0.0);
    });
}
