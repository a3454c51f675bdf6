// Work over a whole EPUB, against inflating every member of the book with zlib (through
// minizip, member after member) in the same run: the Contents window, the status line's
// title, every member read by name, and the text Finding Collections searches. The book
// of some 350 chapters is made by scripts/make-large-epubs.sh from Debian's manuals and
// named by QUIREL_REFERENCE_EPUB; the book of 3000 chapters without headings is written here.
// Each row opens the book fresh, untimed, and shows its first chapter, as the reader does.

#include <benchmark/benchmark.h>
#include <unzip.h>

#include <array>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "formats/EpubArchive.h"
#include "formats/EpubBook.h"
#include "search/TextSearch.h"
#include "session/WholeBookText.h"
#include "support/ManyChapters.h"
#include "support/ReferenceRatio.h"

namespace {

const char* ReferencePath() { return std::getenv("QUIREL_REFERENCE_EPUB"); }

bool Named(benchmark::State& state, const char* path) {
    if (!path) state.SkipWithError("QUIREL_REFERENCE_EPUB names no book (scripts/make-large-epubs.sh)");
    return path != nullptr;
}

const std::string& ManyChaptersPath() {
    static const std::string path = [] {
        std::string folder = "/tmp/quirel-whole-book-bench-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        const std::string file = folder + "/parts.epub";
        if (!bench::WriteManyChapters(file, 3000)) std::abort();
        return file;
    }();
    return path;
}

// Until the thread converting ahead has kept the last chapter's text (a book within the
// bound, as the ones here are).
void WaitForTexts(const formats::EpubBook& book) {
    while (!book.KeptText(book.ChapterCount() - 1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The book open at its first chapter, as the reader shows it, its thread converting ahead
// (and, with `ahead`, done); none when it cannot be opened.
std::unique_ptr<formats::EpubBook> OpenShown(const char* path, bool ahead = false) {
    std::unique_ptr<formats::EpubBook> book;
    if (!path || formats::EpubBook::Open(path, {}, book) != formats::EpubOpen::kOpened) return nullptr;
    std::u16string text;
    book->ChapterText(0, text);
    book->WorkAhead([] {});
    if (ahead) WaitForTexts(*book);
    return book;
}

// What a Find Next over the whole book with no hit reads: each chapter's text, as kept
// or else converted, searched to its end.
std::size_t SearchEveryChapter(formats::ChapterBook& book, bool converting) {
    static const std::u16string kAbsent = u"NO SUCH WORDS ANYWHERE";
    std::size_t hits = 0;
    std::u16string converted;
    for (std::uint32_t chapter = 0; chapter < book.ChapterCount(); ++chapter) {
        const std::u16string* kept = converting ? nullptr : book.KeptText(chapter);
        if (!kept) book.ChapterText(chapter, converted);
        hits += search::SearchForward(kept ? *kept : converted, 0, kAbsent).has_value();
    }
    return hits;
}

// Opening a book fresh takes longer than what is timed of it: the rows of fresh books
// run a fixed number of times.
constexpr int kFreshBooks = 10;

template <typename Work>
void OverFreshBooks(benchmark::State& state, const char* path, Work work, bool ahead = false) {
    if (!Named(state, path)) return;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<formats::EpubBook> book = OpenShown(path, ahead);
        if (!book) std::abort();
        state.ResumeTiming();
        work(*book);
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}

// The reference: every member inflated, its bytes taken and dropped.
void BM_InflateEveryMember(benchmark::State& state) {
    const char* path = ReferencePath();
    if (!Named(state, path)) return;
    std::array<char, 1 << 16> buffer;
    for (auto _ : state) {
        unzFile zip = unzOpen64(path);
        for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
            if (unzOpenCurrentFile(zip) != UNZ_OK) std::abort();
            while (unzReadCurrentFile(zip, buffer.data(), buffer.size()) > 0) benchmark::DoNotOptimize(buffer);
            unzCloseCurrentFile(zip);
        }
        unzClose(zip);
    }
}
BENCHMARK(BM_InflateEveryMember)->Unit(benchmark::kMillisecond);

void BM_ReadEveryMemberByName(benchmark::State& state) {
    const char* path = ReferencePath();
    if (!Named(state, path)) return;
    std::unique_ptr<formats::EpubBook> book = OpenShown(path);
    std::vector<std::string> names;
    for (const formats::EpubItem& item : book->package().manifest) names.push_back(item.member);
    formats::EpubArchive archive;
    if (!archive.Open(path)) std::abort();
    std::string bytes;
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(archive.Read(name, 64u << 20, bytes));
}
BENCHMARK(BM_ReadEveryMemberByName)->Unit(benchmark::kMillisecond);

void BM_ContentsWindow(benchmark::State& state) {
    OverFreshBooks(state, ReferencePath(),
                   [](formats::EpubBook& book) { benchmark::DoNotOptimize(book.Contents().size()); });
}
BENCHMARK(BM_ContentsWindow)->Unit(benchmark::kMillisecond)->Iterations(kFreshBooks);

void BM_StatusLineTitle(benchmark::State& state) {
    OverFreshBooks(state, ReferencePath(),
                   [](formats::EpubBook& book) { benchmark::DoNotOptimize(book.TitleAt(0, 0)); });
}
BENCHMARK(BM_StatusLineTitle)->Unit(benchmark::kMillisecond)->Iterations(kFreshBooks);

// Finding Collections' text, once the thread has converted the book ahead.
void BM_CollectionsText(benchmark::State& state) {
    OverFreshBooks(
        state, ReferencePath(),
        [](formats::EpubBook& book) { benchmark::DoNotOptimize(session::JoinChapters(book).units.size()); },
        true);
}
BENCHMARK(BM_CollectionsText)->Unit(benchmark::kMillisecond)->Iterations(kFreshBooks);

void BM_FindNoHit(benchmark::State& state) {
    OverFreshBooks(
        state, ReferencePath(),
        [](formats::EpubBook& book) { benchmark::DoNotOptimize(SearchEveryChapter(book, false)); }, true);
}
BENCHMARK(BM_FindNoHit)->Unit(benchmark::kMillisecond)->Iterations(kFreshBooks);

// The same, each chapter converted for the search, as before the book was converted ahead.
void BM_FindNoHitConverting(benchmark::State& state) {
    OverFreshBooks(state, ReferencePath(), [](formats::EpubBook& book) {
        benchmark::DoNotOptimize(SearchEveryChapter(book, true));
    });
}
BENCHMARK(BM_FindNoHitConverting)->Unit(benchmark::kMillisecond)->Iterations(kFreshBooks);

// How long the thread takes to convert the book ahead, from the first page shown.
void BM_ConvertAhead(benchmark::State& state) {
    OverFreshBooks(state, ReferencePath(), [](formats::EpubBook& book) { WaitForTexts(book); });
}
BENCHMARK(BM_ConvertAhead)->Unit(benchmark::kMillisecond)->Iterations(kFreshBooks);

// What the window waits on for its status line at the first page of the 3000 parts.
void BM_ManyPartsStatusLineTitle(benchmark::State& state) {
    OverFreshBooks(state, ManyChaptersPath().c_str(),
                   [](formats::EpubBook& book) { benchmark::DoNotOptimize(book.TitleAt(0, 0)); });
}
BENCHMARK(BM_ManyPartsStatusLineTitle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double inflate = r.Seconds("BM_InflateEveryMember") * 1e3;
        if (inflate <= 0) return;
        std::printf("\ninflate every member (reference): %8.2f ms\n", inflate);
        const struct {
            const char* row;
            const char* figure;
        } rows[] = {
            {"BM_ReadEveryMemberByName", "every member read by name"},
            {"BM_ContentsWindow", "Contents window (target 30 ms)"},
            {"BM_StatusLineTitle", "status line's title"},
            {"BM_CollectionsText", "Collections' text (target 1.5x)"},
            {"BM_FindNoHit", "Find, no hit (target 1.5x)"},
            {"BM_FindNoHitConverting", "Find, no hit, converting"},
            {"BM_ConvertAhead", "converted ahead, on the thread"},
            {"BM_ManyPartsStatusLineTitle", "3000 parts: status line's title"},
        };
        for (const auto& row : rows) {
            const double ms = r.Seconds(row.row) * 1e3;
            std::printf("%-34s %8.2f ms  %5.2fx\n", row.figure, ms, ms / inflate);
        }
    });
}
