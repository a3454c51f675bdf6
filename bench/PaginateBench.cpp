// Pagination of a ten-million-character Chinese text with a fixed width table, against a
// memcpy of the same buffer.

#include <cstring>
#include <random>
#include <vector>

#include "layout/Paginate.h"
#include "platform/FixedFontMetrics.h"
#include "support/FixedGeometry.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr std::size_t kUnits = 10'000'000;

// Ideographs with the punctuation and line ends of ordinary prose, so that smart line feed
// has its usual work: a comma every dozen characters, a full stop and a line end now and
// then.
const std::vector<char16_t>& ChineseText() {
    static const std::vector<char16_t> text = [] {
        std::vector<char16_t> units;
        units.reserve(kUnits);
        std::mt19937 random(5063);
        std::uniform_int_distribution<int> ideograph(0x4E00, 0x9FA5);
        std::uniform_int_distribution<int> event(0, 99);
        while (units.size() < kUnits) {
            int roll = event(random);
            if (roll < 8)
                units.push_back(u'，');
            else if (roll < 11)
                units.push_back(u'。');
            else if (roll < 13)
                units.push_back(u'\r');
            else
                units.push_back(static_cast<char16_t>(ideograph(random)));
        }
        return units;
    }();
    return text;
}

layout::PageGeometry Geometry(const settings::ReaderSettings& settings) {
    return bench::FixedGeometry(settings, 1280, 1024);
}

// The Chinese text paginated by `rules`, over and over.
void PaginateChinese(benchmark::State& state, const layout::PageGeometry& geometry,
                     const layout::TokenRules& rules) {
    layout::PageTable table;
    const std::vector<char16_t>& text = ChineseText();
    for (auto _ : state) {
        layout::Paginate(table, text, geometry, rules, true);
        benchmark::DoNotOptimize(table.pageCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kUnits));
    state.counters["pages"] = table.pageCount();
}

// Argument 1: with the line-breaking rules (the default), 0: without.
void BM_Paginate(benchmark::State& state) {
    settings::ReaderSettings settings;
    settings.LineBreakRules = static_cast<std::uint32_t>(state.range(0));
    layout::PageGeometry geometry = Geometry(settings);
    PaginateChinese(state, geometry, layout::MakeTokenRules(geometry, settings, nullptr));
}
BENCHMARK(BM_Paginate)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same text as a Unicode one (UTF-8 or UTF-16) is set: widths by East Asian Width,
// the ambiguous ones by their neighbours.
void BM_PaginateUnicode(benchmark::State& state) {
    settings::ReaderSettings settings;
    settings.LineBreakRules = static_cast<std::uint32_t>(state.range(0));
    layout::PageGeometry geometry = Geometry(settings);
    platform::FixedFontMetrics metrics(8, {16, 16});
    PaginateChinese(state, geometry,
                    layout::MakeTokenRules(geometry, settings, nullptr,
                                           {true, layout::AmbiguousWidth::ByNeighbours},
                                           std::make_shared<layout::RunWidths>(metrics, platform::FontChoice{})));
}
BENCHMARK(BM_PaginateUnicode)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A text of one word without end (a dump of letters): every line is cut out of it, and the
// pass must stay as linear as for prose.
void BM_PaginateOneWord(benchmark::State& state) {
    settings::ReaderSettings settings;
    layout::PageGeometry geometry = Geometry(settings);
    layout::TokenRules rules = layout::MakeTokenRules(geometry, settings, nullptr);
    layout::PageTable table;
    std::vector<char16_t> text(kUnits, u'a');
    for (auto _ : state) {
        layout::Paginate(table, text, geometry, rules, true);
        benchmark::DoNotOptimize(table.pageCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kUnits));
}
BENCHMARK(BM_PaginateOneWord)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state) {
    const std::vector<char16_t>& source = ChineseText();
    std::vector<char16_t> copy(source.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), source.data(), source.size() * sizeof(char16_t));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kUnits));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        double paginate = r.Rate("BM_Paginate") / 1e6;
        double unicode = r.Rate("BM_PaginateUnicode") / 1e6;
        double memcpy = r.Rate("BM_Memcpy") / 1e6;
        if (paginate <= 0 || memcpy <= 0) return;
        std::printf("\npaginate: %.0f M units/s (target at least 200)\n"
                    "paginate as a Unicode text: %.0f M units/s\nmemcpy:   %.0f M units/s\n"
                    "paginate / memcpy: %.3f\n",
                    paginate, unicode, memcpy, paginate / memcpy);
    });
}
