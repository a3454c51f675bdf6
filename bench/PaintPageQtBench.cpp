// A full 1280 × 1024 page of Chinese text painted through the Qt canvas into the back
// buffer, against the same characters drawn a whole line at a time with QPainter; the same
// for English prose and for Arabic prose with numbers and Latin words, whose lines are set
// from the right.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "layout/PageLayout.h"
#include "platform/Utf.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFont.h"
#include "support/ChinesePage.h"
#include "support/ReferenceRatio.h"
#include "view/PagePainter.h"
#include "view/PageWalk.h"

namespace {

using bench::kPageHeight;
using bench::kPageWidth;
using PageFixture = bench::ChinesePage;

PageFixture& Page() {
    static PageFixture page;
    return page;
}

PageFixture& EnglishPage() {
    static PageFixture page(bench::EnglishText(20000));
    return page;
}

const layout::WidthRules kUnicode{true, layout::AmbiguousWidth::ByNeighbours};

// A page of a real text of tests/data/scripts, filled out to a page by repeating it, set
// by Unicode's widths at 1920 x 1080.
PageFixture& ScriptPage(const char* name) {
    static std::map<std::string, std::unique_ptr<PageFixture>> pages;
    std::unique_ptr<PageFixture>& page = pages[name];
    if (!page) {
        std::ifstream in(std::string(QUIREL_SOURCE_DIR "/tests/data/scripts/") + name + ".txt");
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::u16string prose;
        for (char16_t unit : platform::Utf8ToUtf16(bytes.str())) prose += unit == u'\n' ? u'\r' : unit;
        std::u16string text;
        while (text.size() < 20000) text += prose;
        page = std::make_unique<PageFixture>(text, kUnicode, QSize(1920, 1080));
    }
    return *page;
}

// The same English prose as a Unicode text: each word a shaped run, every line from the left.
PageFixture& EnglishRunsPage() {
    static PageFixture page(bench::EnglishText(20000), kUnicode);
    return page;
}

// The same prose as a chapter book's page at 1920 x 1080: margins, lines of 66 letters and
// two pages side by side, both painted at each turn.
PageFixture& EnglishSpread() {
    static PageFixture page(bench::EnglishText(40000), kUnicode, QSize(1920, 1080), {true, false});
    return page;
}

// Arabic with numbers and Latin words: every line reordered and set from the right.
PageFixture& ArabicPage() {
    static PageFixture page(bench::ArabicText(20000), kUnicode);
    return page;
}

void Paint(PageFixture& page, platform::qt::GlyphCache& glyphs) {
    QImage& image = page.buffer.Prepare(page.size, 1);
    platform::qt::QtCanvas canvas(image, glyphs);
    view::BasicPageImages images;
    view::PaintPage(canvas, images, page.layout, page.Text(), {});
}

// A repaint, as every page turn after the first few is: the glyphs are shaped already.
void Repaint(benchmark::State& state, PageFixture& page) {
    for (auto _ : state) Paint(page, page.glyphs);
}

void BM_PaintPage(benchmark::State& state) { Repaint(state, Page()); }
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The first paint of a book: every text shaped anew.
void BM_PaintPageCold(benchmark::State& state) {
    PageFixture& page = Page();
    for (auto _ : state) {
        platform::qt::GlyphCache glyphs;
        Paint(page, glyphs);
    }
}
BENCHMARK(BM_PaintPageCold)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_PaintEnglishPage(benchmark::State& state) { Repaint(state, EnglishPage()); }
void BM_PaintEnglishRunsPage(benchmark::State& state) { Repaint(state, EnglishRunsPage()); }
void BM_PaintEnglishSpread(benchmark::State& state) { Repaint(state, EnglishSpread()); }
BENCHMARK(BM_PaintEnglishSpread)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
void BM_PaintArabicPage(benchmark::State& state) { Repaint(state, ArabicPage()); }

// A repaint of a French and of an Arabic page of the real texts at 1920 x 1080.
void BM_PaintScriptPage(benchmark::State& state, const char* name) { Repaint(state, ScriptPage(name)); }
BENCHMARK_CAPTURE(BM_PaintScriptPage, French, "fr")->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PaintScriptPage, Arabic, "ar")->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintEnglishPage)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintEnglishRunsPage)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintArabicPage)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The walk alone over a page, as hit testing and the selection walk it: the Arabic page's
// lines go through the bidi algorithm, the English one's take the way around it.
void Walk(benchmark::State& state, PageFixture& page) {
    for (auto _ : state) {
        view::PageWalk walk(page.layout, page.Text(), 0);
        while (walk.Next()) benchmark::DoNotOptimize(walk.x());
    }
}
void BM_WalkArabicPage(benchmark::State& state) { Walk(state, ArabicPage()); }
void BM_WalkEnglishRunsPage(benchmark::State& state) { Walk(state, EnglishRunsPage()); }
BENCHMARK(BM_WalkArabicPage)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_WalkEnglishRunsPage)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

struct DrawnLine {
    int x = 10;
    int offset = 0;
    QString text;
};

// The characters of page `index` gathered by line, `x` the left end of its lines.
void GatherLines(PageFixture& page, std::int32_t index, int x, std::vector<DrawnLine>& lines) {
    view::PageWalk walk(page.layout, page.Text(), index);
    const std::size_t first = lines.size();
    while (walk.Next()) {
        const layout::LayoutState& s = walk.state();
        if (lines.size() == first || lines.back().offset != walk.lineOffset())
            lines.push_back({x, walk.lineOffset(), QString()});
        if (layout::IsTextToken(s.tokenKind))
            lines.back().text += QString::fromUtf16(page.text.data() + s.tokenStart,
                                                    s.tokenEnd - s.tokenStart);
    }
}

// The reference: the page's characters gathered by line, each line one drawText call; for
// a spread, the lines of both its pages.
void DrawLines(benchmark::State& state, PageFixture& page, bool rightToLeft = false) {
    std::vector<DrawnLine> lines;
    const layout::PageGeometry& g = page.layout.geometry();
    GatherLines(page, 0, g.textArea.left, lines);
    if (page.layout.PagesShown() == 2) GatherLines(page, 1, g.textArea.left + g.spreadShift, lines);
    QFont font = platform::qt::MakeQFont(page.layout.fonts().mainFont);
    for (auto _ : state) {
        QImage& image = page.buffer.Prepare(page.size, 1);
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        if (rightToLeft) painter.setLayoutDirection(Qt::RightToLeft);
        for (const DrawnLine& line : lines) painter.drawText(line.x, line.offset + 20, line.text);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DrawLines(benchmark::State& state) { DrawLines(state, Page()); }
void BM_DrawEnglishLines(benchmark::State& state) { DrawLines(state, EnglishPage()); }
void BM_DrawEnglishSpreadLines(benchmark::State& state) { DrawLines(state, EnglishSpread()); }
BENCHMARK(BM_DrawEnglishSpreadLines)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
// Qt sets each line of text from the right itself.
void BM_DrawArabicLines(benchmark::State& state) { DrawLines(state, ArabicPage(), true); }
BENCHMARK(BM_DrawEnglishLines)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawArabicLines)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawLines)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        double paint = r.Seconds("BM_PaintPage") * 1e3;
        double cold = r.Seconds("BM_PaintPageCold") * 1e3;
        double lines = r.Seconds("BM_DrawLines") * 1e3;
        double english = r.Seconds("BM_PaintEnglishPage") * 1e3;
        double englishLines = r.Seconds("BM_DrawEnglishLines") * 1e3;
        double french = r.Seconds("BM_PaintScriptPage/French") * 1e3;
        double arabicText = r.Seconds("BM_PaintScriptPage/Arabic") * 1e3;
        double englishRuns = r.Seconds("BM_PaintEnglishRunsPage") * 1e3;
        double arabic = r.Seconds("BM_PaintArabicPage") * 1e3;
        double arabicLines = r.Seconds("BM_DrawArabicLines") * 1e3;
        double walkArabic = r.Seconds("BM_WalkArabicPage") * 1e6;
        double walkEnglish = r.Seconds("BM_WalkEnglishRunsPage") * 1e6;
        if (paint <= 0 || lines <= 0) return;
        std::printf("\npaint page, glyphs shaped before (median): %.2f ms (target under 8)\n"
                    "paint page, every glyph shaped anew (median): %.2f ms\n"
                    "draw by lines (median): %.2f ms\npaint / lines: %.2f\n"
                    "paint English page, letters placed one by one (median): %.2f ms\n"
                    "draw English by lines (median): %.2f ms\n"
                    "paint a French page at 1920 x 1080 (median): %.2f ms (target under 4)\n"
                    "paint an Arabic page at 1920 x 1080 (median): %.2f ms (target under 4)\n",
                    paint, cold, lines, paint / lines, english, englishLines, french, arabicText);
        const double spread = r.Seconds("BM_PaintEnglishSpread") * 1e3;
        const double spreadLines = r.Seconds("BM_DrawEnglishSpreadLines") * 1e3;
        if (spread > 0 && spreadLines > 0)
            std::printf("paint a two-page spread at 1920 x 1080 (median): %.2f ms (target under 4)\n"
                        "draw the spread by lines (median): %.2f ms\nspread paint / lines: %.2f\n",
                        spread, spreadLines, spread / spreadLines);
        if (arabic <= 0 || arabicLines <= 0) return;
        std::printf("paint English page of shaped runs (median): %.2f ms\n"
                    "paint Arabic page, lines reordered (median): %.2f ms\n"
                    "draw Arabic by lines, Qt's own bidi (median): %.2f ms\n"
                    "Arabic paint / lines: %.2f\n"
                    "walk Arabic page: %.1f us, walk English page of runs: %.1f us\n",
                    englishRuns, arabic, arabicLines, arabic / arabicLines, walkArabic, walkEnglish);
    });
}
