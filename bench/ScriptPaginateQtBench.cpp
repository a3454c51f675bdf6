// Pagination of ten million units of English prose under Unicode's rules, its words measured
// as shaped runs with this machine's fonts, without and with hyphenation, against
// QTextLayout breaking the same paragraphs into lines of the same width in the same font.

#include <QFont>
#include <QGuiApplication>
#include <QTextLayout>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "layout/PageLayout.h"
#include "platform/Utf.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtFontMetrics.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr std::size_t kUnits = 10'000'000;
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// The licences Debian installs and the English test text, hard-wrapped lines joined into
// paragraphs (a CR ends each), repeated to kUnits.
const std::u16string& EnglishProse() {
    static const std::u16string text = [] {
        std::string bytes;
        for (const char* file : {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
                                 "/usr/share/common-licenses/MPL-2.0", "/usr/share/common-licenses/GFDL-1.3",
                                 QUIREL_SOURCE_DIR "/tests/data/scripts/en.txt"}) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream read;
            read << in.rdbuf();
            bytes += read.str();
        }
        std::u16string paragraphs;
        std::u16string units = platform::Utf8ToUtf16(bytes);
        for (std::size_t i = 0; i < units.size(); ++i) {
            const bool lineEnd = units[i] == u'\n';
            const bool blank = lineEnd && i + 1 < units.size() && units[i + 1] == u'\n';
            if (!lineEnd) paragraphs += units[i];
            else if (blank) paragraphs += u'\r', ++i;
            else paragraphs += u' ';
        }
        std::u16string repeated;
        while (repeated.size() < kUnits) repeated += paragraphs;
        repeated.resize(kUnits);
        return repeated;
    }();
    return text;
}

// `language` names the patterns words are hyphenated by at a line's end; none when empty.
void PaginateEnglish(benchmark::State& state, const std::string& language) {
    settings::ReaderSettings settings;
    settings.SmartCR = 0;  // each CR ends a paragraph, as for the reference
    platform::qt::QtFontMetrics metrics;
    std::u16string text = EnglishProse();
    layout::PageLayout layout(settings);
    layout.SetWidthRules({true, layout::AmbiguousWidth::Proportional, language});
    for (auto _ : state) {
        // The fonts anew, and with them the widths of the runs: every word shaped again.
        layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, kWidth, kHeight});
        layout.Paginate({text.data(), text.size()});
        benchmark::DoNotOptimize(layout.pageCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kUnits));
    state.counters["pages"] = layout.pageCount();
}

void BM_PaginateEnglish(benchmark::State& state) { PaginateEnglish(state, ""); }
BENCHMARK(BM_PaginateEnglish)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with the words hyphenated by the English patterns.
void BM_PaginateEnglishHyphenated(benchmark::State& state) { PaginateEnglish(state, "en"); }
BENCHMARK(BM_PaginateEnglishHyphenated)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_QTextLayoutLines(benchmark::State& state) {
    settings::ReaderSettings settings;
    platform::qt::QtFontMetrics metrics;
    layout::PageLayout page(settings);
    page.BuildFonts(metrics);
    page.ComputeGeometry({0, 0, kWidth, kHeight});
    const qreal width = page.geometry().lineRight - page.geometry().textArea.left;
    const QFont font = platform::qt::MakeQFont(page.fonts().mainFont);
    const QString text = QString::fromStdU16String(EnglishProse());
    const QStringList paragraphs = text.split(u'\r');
    std::int64_t lines = 0;
    for (auto _ : state) {
        for (const QString& paragraph : paragraphs) {
            QTextLayout layout(paragraph, font);
            layout.beginLayout();
            while (true) {
                QTextLine line = layout.createLine();
                if (!line.isValid()) break;
                line.setLineWidth(width);
                ++lines;
            }
            layout.endLayout();
        }
    }
    benchmark::DoNotOptimize(lines);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kUnits));
}
BENCHMARK(BM_QTextLayoutLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double ours = r.Seconds("BM_PaginateEnglish");
        const double hyphenated = r.Seconds("BM_PaginateEnglishHyphenated");
        const double qt = r.Seconds("BM_QTextLayoutLines");
        if (ours <= 0 || hyphenated <= 0 || qt <= 0) return;
        std::printf("\npaginate 10 M units of English, runs shaped: %.0f ms\n"
                    "the same, words hyphenated (en): %.0f ms\n"
                    "QTextLayout lines of the same paragraphs: %.0f ms\n"
                    "paginate / QTextLayout: %.2f (target at most 2)\n"
                    "hyphenated / QTextLayout: %.2f (target at most 2)\n",
                    ours * 1e3, hyphenated * 1e3, qt * 1e3, ours / qt, hyphenated / qt);
    });
}
