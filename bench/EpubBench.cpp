// A 10 MB EPUB novel of a hundred chapters: opening it to its first chapter's pages and
// turning from one chapter into the next at 1920 x 1080, against inflating and parsing
// every content document of the book with zlib and libxml2 alone.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "formats/EpubArchive.h"
#include "formats/EpubBook.h"
#include "layout/Paginate.h"
#include "support/EpubNovel.h"
#include "support/FixedGeometry.h"
#include "support/ReferenceRatio.h"

namespace {

const std::string& NovelPath() {
    static const std::string path = [] {
        std::string folder = "/tmp/quirel-epub-bench-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        const std::string file = folder + "/novel.epub";
        if (!bench::WriteEpubNovel(file)) std::abort();
        return file;
    }();
    return path;
}

// A chapter loaded and laid out, as the reader does at a chapter's first page.
std::int32_t LayOutChapter(formats::EpubBook& book, std::uint32_t chapter) {
    static const settings::ReaderSettings settings;
    static const layout::PageGeometry geometry = bench::FixedGeometry(settings, 1920, 1080);
    std::u16string text;
    book.ChapterText(chapter, text);
    layout::PageTable table;
    layout::Paginate(table, text, geometry,
                     layout::MakeTokenRules(geometry, settings, &book), false);
    return table.pageCount();
}

void BM_EpubOpenFirstChapter(benchmark::State& state) {
    const std::string& path = NovelPath();
    for (auto _ : state) {
        std::unique_ptr<formats::EpubBook> book;
        if (formats::EpubBook::Open(path, {}, book) != formats::EpubOpen::kOpened) std::abort();
        benchmark::DoNotOptimize(LayOutChapter(*book, 0));
    }
}
BENCHMARK(BM_EpubOpenFirstChapter)->Unit(benchmark::kMillisecond);

void BM_EpubChapterTurn(benchmark::State& state) {
    std::unique_ptr<formats::EpubBook> book;
    if (formats::EpubBook::Open(NovelPath(), {}, book) != formats::EpubOpen::kOpened) std::abort();
    std::uint32_t chapter = 0;
    for (auto _ : state) {
        chapter = (chapter + 1) % book->ChapterCount();
        benchmark::DoNotOptimize(LayOutChapter(*book, chapter));
    }
}
BENCHMARK(BM_EpubChapterTurn)->Unit(benchmark::kMillisecond);

// The reference: every content document inflated and parsed into a tree, nothing more.
void BM_InflateParseEveryDocument(benchmark::State& state) {
    formats::EpubArchive archive;
    if (!archive.Open(NovelPath())) std::abort();
    std::string bytes;
    for (auto _ : state) {
        for (int i = 0; i < bench::kNovelChapters; ++i) {
            archive.Read("OEBPS/c" + std::to_string(i) + ".xhtml", 64u << 20, bytes);
            xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                        nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
    }
}
BENCHMARK(BM_InflateParseEveryDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double open = r.Seconds("BM_EpubOpenFirstChapter") * 1e3;
        const double turn = r.Seconds("BM_EpubChapterTurn") * 1e3;
        const double reference = r.Seconds("BM_InflateParseEveryDocument") * 1e3;
        if (open <= 0 || reference <= 0) return;
        std::printf("\nopen to the first chapter's pages: %.2f ms (target under 150 whole process)\n"
                    "chapter to chapter at 1920x1080:  %.2f ms (target under 16)\n"
                    "inflate and parse every document: %.2f ms\n",
                    open, turn, reference);
    });
}
