// Find's scan of a ten-million-unit chapter for a text that does not occur, against
// std::u16string_view::find over the same buffer; and Finding Collections over a chapter
// with 450 occurrences.

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "layout/InlineCodes.h"
#include "search/Collection.h"
#include "search/TextSearch.h"
#include "search/UpperCase.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr std::size_t kUnits = 10'000'000;

// English prose in both cases with runs of ideographs, the line ends of hard-wrapped text
// and a colour code now and then, so that the scan meets the codes it steps over. No word holds "thermodynamics" or "quixotic".
std::u16string MakeChapter() {
    static constexpr std::array<std::u16string_view, 16> kWords = {
        u"the", u"time", u"that", u"there", u"reader", u"turned", u"to", u"page",
        u"and", u"found", u"a", u"letter", u"written", u"in", u"ink", u"thermal"};
    std::u16string text;
    text.reserve(kUnits + 64);
    std::mt19937 random(5063);
    std::uniform_int_distribution<int> word(0, kWords.size() - 1);
    std::uniform_int_distribution<int> event(0, 99);
    std::uniform_int_distribution<int> ideograph(0x4E00, 0x9FA5);
    while (text.size() < kUnits) {
        int roll = event(random);
        if (roll < 3) {
            text += {layout::kCodeStart, layout::kCodeFontColor, 0x00FF, 0};
        } else if (roll < 6) {
            text += {layout::kSpanEnd, layout::kEndFontColor, 0};
        } else if (roll < 12) {
            text += layout::kCarriageReturn;
        } else if (roll < 20) {
            for (int i = 0; i < 6; ++i) text += static_cast<char16_t>(ideograph(random));
        } else {
            std::u16string_view w = kWords[word(random)];
            text += roll < 28 ? static_cast<char16_t>(w[0] - 0x20) : w[0];
            text += w.substr(1);
            text += roll < 32 ? u". " : u" ";
        }
    }
    text.resize(kUnits);
    return text;
}

const std::u16string& Chapter() {
    static const std::u16string text = MakeChapter();
    return text;
}

// The same chapter with "needle" planted at 450 places spread over it.
const std::u16string& ChapterWithNeedles() {
    static const std::u16string text = [] {
        std::u16string planted = Chapter();
        constexpr std::u16string_view kNeedle = u" needle ";
        for (std::size_t i = 0; i < 450; ++i)
            planted.replace(1000 + i * (kUnits / 451), kNeedle.size(), kNeedle);
        return planted;
    }();
    return text;
}

std::span<const char16_t> Units(const std::u16string& text) { return {text.data(), text.size()}; }

// Times `find` over the whole chapter, where it must find nothing.
template <typename Find>
void ScanChapter(benchmark::State& state, Find find) {
    for (auto _ : state) {
        bool found = find();
        if (found) state.SkipWithError("the pattern occurs");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kUnits));
}

// The first pattern unit stops both scans often (t and T); the second rarely (q and Q).
void BM_SearchForward(benchmark::State& state, std::u16string_view typed) {
    std::u16string pattern = search::UpperCase(typed);
    ScanChapter(state, [&] { return search::SearchForward(Units(Chapter()), 0, pattern).has_value(); });
}
BENCHMARK_CAPTURE(BM_SearchForward, common_first, std::u16string_view(u"thermodynamics"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchForward, rare_first, std::u16string_view(u"quixotic"))
    ->Unit(benchmark::kMillisecond);

void BM_StringViewFind(benchmark::State& state, std::u16string_view pattern) {
    std::u16string_view chapter = Chapter();
    ScanChapter(state, [&] { return chapter.find(pattern) != std::u16string_view::npos; });
}
BENCHMARK_CAPTURE(BM_StringViewFind, common_first, std::u16string_view(u"thermodynamics"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StringViewFind, rare_first, std::u16string_view(u"quixotic"))
    ->Unit(benchmark::kMillisecond);

// Upwards from the end of the chapter: the scan reads the chapter from its start.
void BM_SearchBackward(benchmark::State& state) {
    std::u16string pattern = search::UpperCase(u"thermodynamics");
    ScanChapter(state, [&] { return search::SearchBackward(Units(Chapter()), kUnits, pattern).has_value(); });
}
BENCHMARK(BM_SearchBackward)->Unit(benchmark::kMillisecond);

// The Find button of the list: the scan up to the 400th occurrence and the 400 lines.
void BM_Collect450(benchmark::State& state) {
    search::Collection collection;
    std::size_t lines = 0;
    for (auto _ : state) {
        collection.Collect(Units(ChapterWithNeedles()), u"needle");
        lines = collection.Lines(Units(ChapterWithNeedles())).size();
        benchmark::DoNotOptimize(lines);
    }
    if (lines != search::kMaxCollectHits) state.SkipWithError("not 400 lines");
}
BENCHMARK(BM_Collect450)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        std::printf("\n");
        for (const char* pattern : {"common_first", "rare_first"}) {
            double scan = r.Rate(std::string("BM_SearchForward/") + pattern) / 1e6;
            double reference = r.Rate(std::string("BM_StringViewFind/") + pattern) / 1e6;
            if (scan <= 0 || reference <= 0) continue;
            std::printf("%-13s scan %6.0f M units/s, u16string_view::find %6.0f M units/s, "
                        "scan / find %.2f (target at least 1)\n",
                        pattern, scan, reference, scan / reference);
        }
        double collect = r.Seconds("BM_Collect450");
        if (collect > 0)
            std::printf("Finding Collections, 450 occurrences in 10 M units: %.1f ms (target well "
                        "under 100)\n",
                        collect * 1e3);
    });
}
