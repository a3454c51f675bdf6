// An old MOBI flow cut into chapters and relinked, as hostile books ask it: 100,000 page
// breaks with no text between them but at the end (2.2 MB), and 320,000 links none of which
// names an anchor. The reference is one pass of a search over the larger markup and a copy
// of it, which a linear split stays a small multiple of.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "formats/MobiPackage.h"
#include "support/ReferenceRatio.h"

namespace {

std::string PageBreaks() {
    std::string markup = "<html><body>";
    for (int i = 0; i < 100000; ++i) markup += "<br/><mbp:pagebreak/>";
    return markup + "<p>x</p></body></html>";
}

std::string Links() {
    std::string markup = "<html><body><p>";
    for (int i = 0; i < 320000; ++i) markup += "<a href=\"x.html\">l</a> ";
    return markup + "</p></body></html>";
}

void Package(benchmark::State& state, const std::string& markup) {
    for (auto _ : state) {
        formats::MobiFile book;
        book.parts.push_back({"part00000.html", markup});
        benchmark::DoNotOptimize(formats::MobiPackage(book).package.spine.size());
    }
}

void BM_MobiSplitPageBreaks(benchmark::State& state) { Package(state, PageBreaks()); }
BENCHMARK(BM_MobiSplitPageBreaks)->Unit(benchmark::kMillisecond);

void BM_MobiRelinkLinks(benchmark::State& state) { Package(state, Links()); }
BENCHMARK(BM_MobiRelinkLinks)->Unit(benchmark::kMillisecond);

// The reference: every '<' of the larger book found once, and a copy of it.
void BM_ScanAndCopy(benchmark::State& state) {
    const std::string markup = Links();
    for (auto _ : state) {
        std::string copy = markup;
        benchmark::DoNotOptimize(std::count(copy.begin(), copy.end(), '<'));
    }
}
BENCHMARK(BM_ScanAndCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double reference = r.Seconds("BM_ScanAndCopy") * 1e3;
        if (reference <= 0) return;
        std::printf("\n100,000 page breaks: %.1f ms, 320,000 links: %.1f ms; scan and copy: %.2f ms\n",
                    r.Seconds("BM_MobiSplitPageBreaks") * 1e3, r.Seconds("BM_MobiRelinkLinks") * 1e3, reference);
    });
}
