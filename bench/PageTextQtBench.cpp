// What a screen reader's questions cost on a full 1280 × 1024 page of Chinese text: the
// page's text with every character's box and line (made once a page turn), and the page
// read word by word through ICU's dictionary. Reference in the same run: the same page
// painted into the back buffer, which every page turn costs anyway.

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "platform/qt/QtCanvas.h"
#include "support/ChinesePage.h"
#include "support/ReferenceRatio.h"
#include "view/PagePainter.h"
#include "view/PageText.h"
#include "view/TextBoundaries.h"

namespace {

using bench::ChinesePage;

ChinesePage& Page() {
    static ChinesePage page;
    return page;
}

void BM_PageText(benchmark::State& state) {
    ChinesePage& page = Page();
    page.layout.GoToPage(0);
    for (auto _ : state) benchmark::DoNotOptimize(view::PageText(page.layout, page.Text()).size());
}
BENCHMARK(BM_PageText)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Every word of the page asked for in turn, as reading by words does.
void BM_PageWords(benchmark::State& state) {
    ChinesePage& page = Page();
    page.layout.GoToPage(0);
    const view::PageText text(page.layout, page.Text());
    std::int64_t words = 0;
    for (auto _ : state) {
        for (std::int32_t at = 0; at < text.size(); ++words)
            at = view::PieceAt(text.text(), at, view::TextPiece::Word, "zh").end;
    }
    state.counters["words"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PageWords)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Reference: the same page painted again.
void BM_RepaintSamePage(benchmark::State& state) {
    ChinesePage& page = Page();
    page.layout.GoToPage(0);
    QImage& image = page.buffer.Prepare(QSize(bench::kPageWidth, bench::kPageHeight), 1);
    view::BasicPageImages images;
    for (auto _ : state) {
        platform::qt::QtCanvas canvas(image, page.glyphs);
        view::PaintPage(canvas, images, page.layout, page.Text(), {});
    }
}
BENCHMARK(BM_RepaintSamePage)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    Page().layout.GoToPage(0);
    std::printf("characters on the page: %d\n", view::PageText(Page().layout, Page().Text()).size());
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double text = r.Seconds("BM_PageText") * 1e3;
        const double words = r.Seconds("BM_PageWords") * 1e3;
        const double repaint = r.Seconds("BM_RepaintSamePage") * 1e3;
        if (text <= 0 || words <= 0 || repaint <= 0) return;
        std::printf("\nthe page's text, boxes and lines (median): %.3f ms\n"
                    "every word of the page in turn (median): %.3f ms\n"
                    "  the same page painted again: %.3f ms; ratios %.2f and %.2f\n",
                    text, words, repaint, text / repaint, words / repaint);
    });
}
