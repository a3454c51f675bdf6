// Decoding a 20 MB Chinese text (about 10 million characters) in every encoding, the way
// the text loader does it (12000-byte blocks through DecodeBytes into a TextSink sized by
// CountChars), against glibc iconv converting the same bytes to UTF-16LE in the same run.
// After the usual table it prints MB/s of the file's bytes for both and the ratio.

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "codec/Decoders.h"
#include "codec/EncodedText.h"
#include "support/IconvReference.h"

namespace {

constexpr std::size_t kCharacters = 10'000'000;
constexpr std::size_t kBlock = 12000;

struct Sample {
    const char* name;
    std::uint32_t encoding;
    std::vector<std::uint8_t> bytes;
};

std::vector<Sample>& Samples() {
    static std::vector<Sample> samples = [] {
        const std::u16string text = codec_fixture::CommonCjkText(kCharacters, 2024);
        std::vector<Sample> result;
        const std::pair<const char*, std::uint32_t> encodings[] = {
            {"Gb", codec::kGb},         {"Big5", codec::kBig5},   {"ShiftJis", codec::kShiftJis},
            {"EucJp", codec::kEucJp},   {"Utf8", codec::kUtf8},   {"Utf16", codec::kUtf16},
        };
        for (const auto& [name, encoding] : encodings) {
            auto bytes = codec_fixture::Encode(text, codec_fixture::IconvCharset(encoding));
            if (!bytes) {
                std::fprintf(stderr, "decode_bench: iconv cannot write the text as %s\n", name);
                std::exit(1);
            }
            result.push_back({name, encoding, std::move(*bytes)});
        }
        return result;
    }();
    return samples;
}

void DecodeBlocks(const Sample& sample, codec::TextSink& sink) {
    codec::DecoderState state{};
    sink.length = 0;
    const std::uint8_t* bytes = sample.bytes.data();
    for (std::size_t at = 0; at < sample.bytes.size(); at += kBlock) {
        const std::size_t count = std::min(kBlock, sample.bytes.size() - at);
        codec::DecodeBytes(sample.encoding, bytes + at, count, state, sink);
    }
    sink.Terminate();
}

// The decoding alone, into a buffer sized once by CountChars.
void BM_Decode(benchmark::State& state, const Sample* sample) {
    const std::size_t units = codec::CountChars(sample->encoding, sample->bytes.data(),
                                                sample->bytes.size()) + 1;
    std::vector<char16_t> buffer(units);
    codec::TextSink sink{buffer.data(), 0, buffer.size()};
    for (auto _ : state) {
        DecodeBlocks(*sample, sink);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample->bytes.size()));
}

// What a load costs: the count that sizes BookText, then the decoding.
void BM_CountAndDecode(benchmark::State& state, const Sample* sample) {
    std::vector<char16_t> buffer(sample->bytes.size() + 1);
    for (auto _ : state) {
        const std::size_t units = codec::CountChars(sample->encoding, sample->bytes.data(),
                                                    sample->bytes.size()) + 1;
        codec::TextSink sink{buffer.data(), 0, units};
        DecodeBlocks(*sample, sink);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample->bytes.size()));
}

void BM_Iconv(benchmark::State& state, const Sample* sample) {
    bench::ConvertWithIconv(state, codec_fixture::IconvCharset(sample->encoding), sample->bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample->bytes.size()));
}

// Keeps each run's bytes per second for the comparison printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    // The machine may be shared: each figure is the median of its repetitions.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            if (run.error_occurred || rate == run.counters.end()) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            megabytesPerSecond_[run.run_name.function_name] = rate->second.value / 1e6;
        }
    }

    void PrintComparison() const {
        std::printf("\n%-10s %9s %12s %18s %9s %8s %8s\n", "encoding", "MB", "ours MB/s",
                    "count+ours MB/s", "iconv MB/s", "ratio", "load");
        for (const Sample& sample : Samples()) {
            const double ours = Rate("Decode/", sample.name);
            const double load = Rate("CountAndDecode/", sample.name);
            const double iconv = Rate("Iconv/", sample.name);
            std::printf("%-10s %9.1f %12.0f %18.0f %9.0f %7.2fx %7.2fx\n", sample.name,
                        sample.bytes.size() / 1e6, ours, load, iconv,
                        iconv > 0 ? ours / iconv : 0.0, iconv > 0 ? load / iconv : 0.0);
        }
    }

private:
    double Rate(const char* kind, const char* name) const {
        const auto found = megabytesPerSecond_.find(std::string(kind) + name);
        return found == megabytesPerSecond_.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> megabytesPerSecond_;
};

}  // namespace

// Repetitions, interleaved across benchmarks so that a busy spell of a shared machine
// hits ours and iconv's alike; flags given on the command line come later and win.
int main(int argc, char** argv) {
    std::vector<char*> args = {argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=5",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults) args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    for (const Sample& sample : Samples()) {
        const std::string name = sample.name;
        benchmark::RegisterBenchmark(("Decode/" + name).c_str(), BM_Decode, &sample);
        benchmark::RegisterBenchmark(("CountAndDecode/" + name).c_str(), BM_CountAndDecode,
                                     &sample);
        benchmark::RegisterBenchmark(("Iconv/" + name).c_str(), BM_Iconv, &sample);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintComparison();
    benchmark::Shutdown();
    return 0;
}
