// The book's CSS on a real styled chapter: the largest chapter of an EPUB that calibre's
// ebook-convert makes of the Debian Reference (classes on nearly every element, a sheet of
// class rules), converted with the book's styles against the same chapter converted with
// its elements' defaults alone, in the same run; and, for scale, its sheets parsed.
// QUIREL_STYLED_EPUB names another book to measure.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "css/StyleSheet.h"
#include "formats/EpubArchive.h"
#include "formats/EpubBook.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr const char* kSource = "/usr/share/debian-reference/ch02.en.html";

const std::string& StyledBook() {
    static const std::string path = [] {
        if (const char* given = std::getenv("QUIREL_STYLED_EPUB")) return std::string(given);
        std::string folder = "/tmp/quirel-cascade-bench-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        const std::string book = folder + "/reference.epub";
        const std::string command = "ebook-convert " + std::string(kSource) + " " + book + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "cascade_bench: needs calibre's ebook-convert and debian-reference-en\n");
            std::exit(0);
        }
        return book;
    }();
    return path;
}

std::unique_ptr<formats::EpubBook> Open(bool publisherStyles) {
    formats::ContentOptions options;
    options.styleCodes = true;
    options.publisherStyles = publisherStyles;
    std::unique_ptr<formats::EpubBook> book;
    if (formats::EpubBook::Open(StyledBook(), options, book) != formats::EpubOpen::kOpened) std::abort();
    return book;
}

std::uint32_t LargestChapter(const formats::EpubBook& book) {
    const std::vector<std::uint64_t> weights = book.ChapterWeights();
    std::uint32_t largest = 0;
    for (std::uint32_t i = 0; i < weights.size(); ++i)
        if (weights[i] > weights[largest]) largest = i;
    return largest;
}

// With the book's styles, or (the reference) its elements' defaults alone.
void BM_ConvertStyledChapter(benchmark::State& state, bool publisherStyles) {
    std::unique_ptr<formats::EpubBook> book = Open(publisherStyles);
    const std::uint32_t chapter = LargestChapter(*book);
    std::u16string text;
    for (auto _ : state) {
        book->ChapterText(chapter, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["chapter_bytes"] = static_cast<double>(book->ChapterWeights()[chapter]);
}
BENCHMARK_CAPTURE(BM_ConvertStyledChapter, with_css, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConvertStyledChapter, without_css, false)->Unit(benchmark::kMillisecond);

// The book's sheets parsed, as the first chapter that links them does.
void BM_ParseBookSheets(benchmark::State& state) {
    formats::EpubArchive archive;
    if (!archive.Open(StyledBook())) std::abort();
    std::string text, sheet;
    for (const char* member : {"stylesheet.css", "page_styles.css"})
        if (archive.Read(member, 1u << 20, sheet) == formats::MemberRead::kRead) text += sheet;
    for (auto _ : state) benchmark::DoNotOptimize(css::ParseStyleSheet(text).rules.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseBookSheets)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double styled = r.Seconds("BM_ConvertStyledChapter/with_css") * 1e3;
        const double plain = r.Seconds("BM_ConvertStyledChapter/without_css") * 1e3;
        if (styled <= 0 || plain <= 0) return;
        std::printf("\nstyled chapter converted with its CSS: %.2f ms, without: %.2f ms (ratio %.2f)\n",
                    styled, plain, styled / plain);
    });
}
