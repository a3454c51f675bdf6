// What detection adds to opening a book: the detector over its 64 KiB sample of prose in
// each multi-byte encoding (uchardet, then the check with our decoder), against decoding
// the same bytes, which every load does anyway, in the same run. Prints, after the table,
// microseconds for both and the ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "codec/Decoders.h"
#include "codec/EncodedText.h"
#include "codec/EncodingDetector.h"
#include "support/CjkProse.h"
#include "support/ReferenceRatio.h"

namespace {

// Main hands pointers to these elements to the benchmarks, so the vector that holds them must keep
// its size once they are registered. The charset is iconv's name for the encoding and the codec
// constant is the answer expected of the detector: the two must agree, or BM_Detect stops with an
// error.
struct Sample {
    const char* name;
    const char* charset;
    const char16_t* prose;
    std::uint32_t encoding;
    std::vector<std::uint8_t> bytes;
};

std::vector<Sample>& Samples() {
    static std::vector<Sample> samples = [] {
        std::vector<Sample> result = {
            {"Big5", "BIG5", testing_support::kTraditionalProse, codec::kBig5, {}},
            {"Gb", "GB18030", testing_support::kSimplifiedProse, codec::kGb, {}},
            {"ShiftJis", "SHIFT_JIS", testing_support::kJapaneseProse, codec::kShiftJis, {}},
            {"EucJp", "EUC-JP", testing_support::kJapaneseProse, codec::kEucJp, {}},
        };
        for (Sample& sample : result) {
            // The prose is repeated until it has half as many units as the sample has bytes: for
            // 64 KiB that is 32768 units, which at two bytes each fill 65536 bytes.
            std::u16string text;
            while (text.size() < codec::EncodingDetector::kSampleBytes / 2) text += sample.prose;
            auto bytes = codec_fixture::Encode(text, sample.charset);
            if (!bytes) {
                std::fprintf(stderr, "detect_bench: iconv cannot write %s\n", sample.charset);
                std::exit(1);
            }
            // Every sample gets exactly the detector's sample size. The cut may fall inside a
            // character, and an encoding that came out shorter would be filled up with zero bytes.
            bytes->resize(codec::EncodingDetector::kSampleBytes);
            sample.bytes = std::move(*bytes);
        }
        return result;
    }();
    return samples;
}

// The detector is built anew in each pass, so its construction is part of the time and nothing
// learnt in one pass helps the next.
void BM_Detect(benchmark::State& state, const Sample* sample) {
    for (auto _ : state) {
        codec::EncodingDetector detector;
        detector.Feed(sample->bytes.data(), sample->bytes.size());
        codec::Detection found = detector.Finish();
        // A wrong or unsure answer ends the run, so that its time is not reported as a result. The
        // break is needed because SkipWithError does not leave the loop by itself.
        if (!found.confident || found.encode != sample->encoding) {
            state.SkipWithError("the sample was not recognised");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
}

// One unit per byte leaves ample room, as a two-byte character becomes one unit. The buffer is
// allocated before the loop to keep that cost out of the figure.
void BM_Decode(benchmark::State& state, const Sample* sample) {
    std::vector<char16_t> buffer(sample->bytes.size() + 1);
    for (auto _ : state) {
        // Sink and decoder state start afresh, so each pass writes from the buffer's start and
        // inherits nothing from the cut end of the previous one.
        codec::TextSink sink{buffer.data(), 0, buffer.size()};
        codec::DecoderState decoder{};
        codec::DecodeBytes(sample->encoding, sample->bytes.data(), sample->bytes.size(), decoder, sink);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Sample& sample : Samples()) {
        const std::string name = sample.name;
        // The comparison below finds its figures by these names, so the prefixes must match in
        // both places.
        benchmark::RegisterBenchmark(("Detect/" + name).c_str(), BM_Detect, &sample);
        benchmark::RegisterBenchmark(("Decode/" + name).c_str(), BM_Decode, &sample);
    }
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\n%-10s %8s %14s %14s %8s\n", "encoding", "KiB", "detect us", "decode us",
                    "ratio");
        for (const Sample& sample : Samples()) {
            const double detect = reporter.Seconds(std::string("Detect/") + sample.name) * 1e6;
            const double decode = reporter.Seconds(std::string("Decode/") + sample.name) * 1e6;
            // With detection at 300 us and decoding at 100 us the ratio is 3.00x; it prints as
            // 0.00x when there is no decoding time to divide by.
            std::printf("%-10s %8zu %14.1f %14.1f %7.2fx\n", sample.name, sample.bytes.size() / 1024,
                        detect, decode, decode > 0 ? detect / decode : 0.0);
        }
    });
}
