// Reading and writing the text form of a heavily written note (500 strokes of 200 points,
// with pressure), against a reference that only reads every number of the same form with
// std::from_chars, measured in the same run. Prints points per second and the ratios.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "annotations/InkTextForm.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr int kStrokes = 500;
constexpr int kPointsPerStroke = 200;
constexpr std::int64_t kPoints = std::int64_t{kStrokes} * kPointsPerStroke;

struct Sample {
    annotations::InkDocument document;
    std::u16string form;
    std::string ascii;  // the form's ink as 8-bit text, for the reference
};

const Sample& TheSample() {
    static const Sample sample = [] {
        Sample s;
        s.document.text = u"A note with a lot of handwriting.";
        for (int k = 0; k < kStrokes; ++k) {
            annotations::InkStroke stroke{0x00102030u * static_cast<unsigned>(k % 5), 2.5f, {}};
            for (int i = 0; i < kPointsPerStroke; ++i) {
                const float t = static_cast<float>(i) / 7;
                stroke.points.push_back({40 + 3.1f * i + 20 * std::sin(t), 30 + 1.3f * k + 15 * std::cos(t),
                                         0.5f + 0.5f * std::sin(t / 3)});
            }
            s.document.strokes.push_back(std::move(stroke));
        }
        s.form = annotations::EncodeInkText(s.document);
        for (char16_t unit : s.form.substr(s.document.text.size() + 1)) s.ascii += static_cast<char>(unit);
        return s;
    }();
    return sample;
}

void SetPoints(benchmark::State& state) { state.SetItemsProcessed(state.iterations() * kPoints); }

void BM_Decode(benchmark::State& state) {
    const Sample& s = TheSample();
    for (auto _ : state) benchmark::DoNotOptimize(annotations::DecodeInkText(s.form).strokes.data());
    SetPoints(state);
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    const Sample& s = TheSample();
    for (auto _ : state) benchmark::DoNotOptimize(annotations::EncodeInkText(s.document).data());
    SetPoints(state);
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

// Every decimal number of the form read with from_chars and summed: the least a parser of
// this form has to do.
void BM_FromChars(benchmark::State& state) {
    const std::string& ascii = TheSample().ascii;
    for (auto _ : state) {
        std::int64_t sum = 0;
        const char* p = ascii.data();
        const char* end = p + ascii.size();
        while (p < end) {
            std::int64_t value = 0;
            const auto [next, error] = std::from_chars(p, end, value);
            if (error == std::errc()) {
                sum += value;
                p = next;
            } else {
                ++p;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    SetPoints(state);
}
BENCHMARK(BM_FromChars)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double decode = r.Rate("BM_Decode") / 1e6, encode = r.Rate("BM_Encode") / 1e6;
        const double numbers = r.Rate("BM_FromChars") / 1e6;
        std::printf("\nform of %lld points: %zu units\n", static_cast<long long>(kPoints), TheSample().form.size());
        std::printf("decode %6.1f M points/s, from_chars alone %6.1f: %.2fx\n", decode, numbers,
                    numbers > 0 ? decode / numbers : 0.0);
        std::printf("encode %6.1f M points/s, from_chars alone %6.1f: %.2fx\n", encode, numbers,
                    numbers > 0 ? encode / numbers : 0.0);
    });
}
