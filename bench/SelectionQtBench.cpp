// What the pen costs on a full 1280 × 1024 page of Chinese text in the back buffer: the
// inversion of the whole page's selection, a hit test on its last token, and a page turn
// with its repaint. References in the same run: the page's boxes inverted one by one, one
// rectangle over the whole text area, and a repaint of the same page.

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "platform/qt/QtCanvas.h"
#include "support/ChinesePage.h"
#include "support/ReferenceRatio.h"
#include "view/InvertRange.h"
#include "view/PageHitTest.h"
#include "view/PagePainter.h"
#include "view/TokenBoxes.h"

namespace {

using bench::ChinesePage;

ChinesePage& Page() {
    static ChinesePage page;
    return page;
}

QImage& Buffer(ChinesePage& page) {
    return page.buffer.Prepare(QSize(bench::kPageWidth, bench::kPageHeight), 1);
}

void Repaint(ChinesePage& page) {
    platform::qt::QtCanvas canvas(Buffer(page), page.glyphs);
    view::BasicPageImages images;
    view::PaintPage(canvas, images, page.layout, page.Text(), {});
}

// The page's whole text selected, inverted as the window does: a canvas over the back
// buffer for each inversion.
void BM_InvertRangeFullPage(benchmark::State& state) {
    ChinesePage& page = Page();
    page.layout.GoToPage(0);
    const std::uint32_t start = page.layout.pages().PageStart(0);
    const std::uint32_t end = page.layout.pages().PageEnd(0);
    for (auto _ : state) {
        platform::qt::QtCanvas canvas(Buffer(page), page.glyphs);
        view::InvertRange(canvas, page.layout, page.Text(), start, end);
    }
}
BENCHMARK(BM_InvertRangeFullPage)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Reference: every token box of the page inverted on its own.
void BM_InvertEachBox(benchmark::State& state) {
    ChinesePage& page = Page();
    page.layout.GoToPage(0);
    for (auto _ : state) {
        platform::qt::QtCanvas canvas(Buffer(page), page.glyphs);
        view::TokenBoxes tokens(page.layout, page.Text());
        view::TokenBox token;
        while (tokens.Next(token)) canvas.InvertRect(token.box);
    }
}
BENCHMARK(BM_InvertEachBox)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Reference: the pixels alone, one rectangle over the text area.
void BM_InvertTextArea(benchmark::State& state) {
    ChinesePage& page = Page();
    const platform::Rect area = page.layout.geometry().textArea;
    for (auto _ : state) {
        platform::qt::QtCanvas canvas(Buffer(page), page.glyphs);
        canvas.InvertRect(area);
    }
}
BENCHMARK(BM_InvertTextArea)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// A pen move at the end of the page: the walk over every token before it.
void BM_HitTestLastToken(benchmark::State& state) {
    ChinesePage& page = Page();
    page.layout.GoToPage(0);
    view::TokenBoxes tokens(page.layout, page.Text());
    view::TokenBox token, last;
    while (tokens.Next(token)) last = token;
    for (auto _ : state)
        benchmark::DoNotOptimize(view::HitTest(page.layout, page.Text(), last.box.left, last.box.top));
}
BENCHMARK(BM_HitTestLastToken)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Next Page: the next page made current and painted into the back buffer, round the book.
void BM_PageTurn(benchmark::State& state) {
    ChinesePage& page = Page();
    const std::int32_t pages = page.layout.pageCount();
    for (std::int32_t p = 0; p < pages; ++p) {  // every page's glyphs shaped once, as a reader's are
        page.layout.GoToPage(p);
        Repaint(page);
    }
    for (auto _ : state) {
        page.layout.GoToPage((page.layout.currentPage() + 1) % pages);
        Repaint(page);
    }
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Reference: the same page painted again.
void BM_RepaintSamePage(benchmark::State& state) {
    ChinesePage& page = Page();
    page.layout.GoToPage(0);
    Repaint(page);
    for (auto _ : state) Repaint(page);
}
BENCHMARK(BM_RepaintSamePage)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    std::printf("pages in the book: %d\n", Page().layout.pageCount());
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        double invert = r.Seconds("BM_InvertRangeFullPage") * 1e3;
        double boxes = r.Seconds("BM_InvertEachBox") * 1e3;
        double area = r.Seconds("BM_InvertTextArea") * 1e3;
        double hit = r.Seconds("BM_HitTestLastToken") * 1e3;
        double turn = r.Seconds("BM_PageTurn") * 1e3;
        double repaint = r.Seconds("BM_RepaintSamePage") * 1e3;
        if (invert <= 0 || boxes <= 0 || area <= 0 || turn <= 0 || repaint <= 0) return;
        std::printf("\nInvertRange over a full page (median): %.3f ms (target under 8)\n"
                    "  each box inverted on its own: %.3f ms, ratio %.2f\n"
                    "  one rectangle over the text area: %.3f ms, ratio %.2f\n"
                    "hit test on the page's last token (median): %.3f ms\n"
                    "page turn with its repaint (median): %.2f ms (target under 8)\n"
                    "  the same page painted again: %.2f ms, ratio %.2f\n",
                    invert, boxes, invert / boxes, area, invert / area, hit, turn, repaint,
                    turn / repaint);
    });
}
