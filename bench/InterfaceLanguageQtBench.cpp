// What the interface's language costs: installing the Simplified Chinese translations at
// start, against loading Qt's own catalogue alone (what any translated Qt program pays), and
// looking up every text of the reading screen's File menu, against the same lookups with no
// translation installed.

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/ReaderApp.h"
#include "platform/qt/InterfaceTranslation.h"
#include "resources/MenuTable.h"
#include "support/ReferenceRatio.h"
#include "ui/UiText.h"

namespace {

// The translation object is created and destroyed in every pass, so the figure covers its removal
// as well as the loading.
void BM_InstallChineseInterface(benchmark::State& state) {
    for (auto _ : state) {
        platform::qt::InterfaceTranslation translation("zh_CN");
        benchmark::DoNotOptimize(translation.loaded());
    }
}
BENCHMARK(BM_InstallChineseInterface)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The folder is looked up once before the loop, and the translator is loaded but not installed,
// which leaves the reading of the catalogue as the main cost.
void BM_LoadQtCatalogue(benchmark::State& state) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (auto _ : state) {
        QTranslator qt;
        benchmark::DoNotOptimize(qt.load(QStringLiteral("qtbase_zh_CN"), folder));
    }
}
BENCHMARK(BM_LoadQtCatalogue)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Both File menu benchmarks share this loop, so they differ only in what the caller has installed
// beforehand. One pass looks up the whole menu, and each text counts as one item.
void LookUpFileMenu(benchmark::State& state) {
    for (auto _ : state) {
        for (const resources::MenuItem& item : resources::ReadingFileMenu())
            benchmark::DoNotOptimize(ui::UiText(item.text));
    }
    state.SetItemsProcessed(state.iterations() * resources::ReadingFileMenu().size());
}

// The translation is a local that must outlive the loop. It is built before timing starts, so only
// lookups are measured.
void BM_FileMenuTranslated(benchmark::State& state) {
    platform::qt::InterfaceTranslation translation("zh_CN");
    LookUpFileMenu(state);
}
BENCHMARK(BM_FileMenuTranslated)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Nothing is installed here, so the figure counts as English only if no translation is left over
// from an earlier benchmark.
void BM_FileMenuEnglish(benchmark::State& state) { LookUpFileMenu(state); }
BENCHMARK(BM_FileMenuEnglish)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is constructed, so it has to be set
    // first. A value already in the environment is kept, and otherwise no display is needed.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication takes argc by reference and removes the options it recognises, so the benchmark
    // runner sees only the rest.
    QApplication application(argc, argv);
    app::InitResources();
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double install = r.Seconds("BM_InstallChineseInterface") * 1e6;
        const double qt = r.Seconds("BM_LoadQtCatalogue") * 1e6;
        const double translated = r.Seconds("BM_FileMenuTranslated") * 1e6;
        const double english = r.Seconds("BM_FileMenuEnglish") * 1e6;
        // Both ratios need their two figures, so a run that lacks one of the four prints no
        // comparison at all.
        if (install <= 0 || qt <= 0 || translated <= 0 || english <= 0) return;
        // An install of 900 us against 300 us for Qt's catalogue gives a ratio of 3.00, of which
        // 1.00 is what Qt's own texts cost.
        std::printf("\ninstall the zh_CN interface: %.0f us (Qt's catalogue alone %.0f us, ratio %.2f)\n"
                    "File menu texts looked up: %.2f us translated, %.2f us English (ratio %.2f)\n",
                    install, qt, install / qt, translated, english, translated / english);
    });
}
