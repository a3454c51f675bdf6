// The fingerprint of a page of text as the painter makes its calls (a font, a colour, a
// background and two thousand one-character tokens), against hashing the same argument
// bytes in a plain loop: the cost of taking each call through the canvas on top of the hash.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "support/ReferenceRatio.h"
#include "view/FingerprintCanvas.h"

namespace {

constexpr int kTokens = 2000;
constexpr int kPerLine = 40;

std::uint64_t PaintPage(platform::Canvas& canvas, const std::vector<char16_t>& units) {
    platform::FontChoice font;
    font.name = "Noto Sans CJK SC";
    font.height = 16;
    canvas.SelectFont(font);
    canvas.SetTextColor(0);
    canvas.FillRect({0, 0, 1280, 1024}, 0xFFFFFF);
    for (int i = 0; i < kTokens; ++i)
        canvas.DrawText(10 + 16 * (i % kPerLine), 4 + 20 * (i / kPerLine), {&units[i], 1});
    return 0;
}

std::vector<char16_t> Units() {
    std::vector<char16_t> units(kTokens);
    for (int i = 0; i < kTokens; ++i) units[i] = static_cast<char16_t>(0x4E00 + i * 7 % 20000);
    return units;
}

void BM_Fingerprint(benchmark::State& state) {
    const std::vector<char16_t> units = Units();
    for (auto _ : state) {
        view::FingerprintCanvas canvas;
        PaintPage(canvas, units);
        benchmark::DoNotOptimize(canvas.fingerprint());
    }
    state.SetItemsProcessed(state.iterations() * kTokens);
}
BENCHMARK(BM_Fingerprint)->Repetitions(9)->ReportAggregatesOnly(true);

// The bytes each text call hashes (kind, x, y, length as 64-bit values, then the unit),
// hashed by the same FNV-1a loop with no canvas between.
void BM_PlainHash(benchmark::State& state) {
    const std::vector<char16_t> units = Units();
    for (auto _ : state) {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        auto add = [&hash](const void* bytes, std::size_t count) {
            const auto* at = static_cast<const std::uint8_t*>(bytes);
            for (std::size_t i = 0; i < count; ++i) {
                hash ^= at[i];
                hash *= 0x100000001b3ull;
            }
        };
        for (int i = 0; i < kTokens; ++i) {
            const std::array<std::int64_t, 4> head = {3, 10 + 16 * (i % kPerLine),
                                                      4 + 20 * (i / kPerLine), 1};
            add(head.data(), sizeof head);
            add(&units[i], sizeof(char16_t));
        }
        benchmark::DoNotOptimize(hash);
    }
    state.SetItemsProcessed(state.iterations() * kTokens);
}
BENCHMARK(BM_PlainHash)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double fingerprint = r.Rate("BM_Fingerprint") / 1e6;
        const double plain = r.Rate("BM_PlainHash") / 1e6;
        if (fingerprint <= 0 || plain <= 0) return;
        std::printf("\nfingerprint: %.1f M calls/s\nplain hash:  %.1f M calls/s\n"
                    "fingerprint / plain: %.3f\n",
                    fingerprint, plain, fingerprint / plain);
    });
}
