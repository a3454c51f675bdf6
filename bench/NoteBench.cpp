// A book of endnotes, as scholarly books are: a chapter of 400 note references and two
// chapters of 200 endnotes each (about 100 KB of markup apiece). A tap on a reference pops
// its note up: the first time in a notes chapter converts it, later ones in the same
// chapter find it kept. The reference is what the tap cost before: the notes chapter loaded
// and laid out at 1920 x 1080, as following the link did.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "formats/EpubBook.h"
#include "layout/InlineCodes.h"
#include "layout/Paginate.h"
#include "support/EpubNovel.h"
#include "support/FixedGeometry.h"
#include "support/ReferenceRatio.h"

namespace {

constexpr int kNotesAChapter = 200;

std::string Document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>Notes</title></head><body>" + body +
           "</body></html>";
}

std::string TextChapter() {
    std::string body;
    for (int i = 0; i < 2 * kNotesAChapter; ++i)
        body += "<p>A sentence of the text that needs a note" "<a epub:type=\"noteref\" href=\"n" +
                std::to_string(i / kNotesAChapter) + ".xhtml#n" + std::to_string(i) + "\">" +
                std::to_string(i + 1) + "</a> and goes on after it for a while.</p>";
    return Document(body);
}

std::string NotesChapter(int part) {
    std::string body = "<h1>Notes</h1><ol>";
    for (int i = part * kNotesAChapter; i < (part + 1) * kNotesAChapter; ++i)
        body += "<li id=\"n" + std::to_string(i) + "\"><p>The note's own words, a source and a page: " +
                std::string(400, 'x') + " <a href=\"text.xhtml\">back</a></p></li>";
    return Document(body + "</ol>");
}

const std::string& BookPath() {
    static const std::string path = [] {
        std::string folder = "/tmp/quirel-note-bench-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        const std::string file = folder + "/notes.epub";
        zipFile zip = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
        bool ok = zip && bench::AddMember(zip, "mimetype", "application/epub+zip", false) &&
                  bench::AddMember(zip, "META-INF/container.xml",
                                   "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
                                   "<rootfile full-path=\"OEBPS/content.opf\"/></rootfiles></container>", true) &&
                  bench::AddMember(zip, "OEBPS/content.opf",
                                   "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><metadata "
                                   "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Notes</dc:title></metadata>"
                                   "<manifest><item id=\"t\" href=\"text.xhtml\" media-type=\"application/xhtml+xml\"/>"
                                   "<item id=\"a\" href=\"n0.xhtml\" media-type=\"application/xhtml+xml\"/>"
                                   "<item id=\"b\" href=\"n1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
                                   "<spine><itemref idref=\"t\"/><itemref idref=\"a\"/><itemref idref=\"b\"/></spine>"
                                   "</package>", true) &&
                  bench::AddMember(zip, "OEBPS/text.xhtml", TextChapter(), true) &&
                  bench::AddMember(zip, "OEBPS/n0.xhtml", NotesChapter(0), true) &&
                  bench::AddMember(zip, "OEBPS/n1.xhtml", NotesChapter(1), true);
        if (!zip || zipClose(zip, nullptr) != ZIP_OK || !ok) std::abort();
        return file;
    }();
    return path;
}

// The book opened at its text chapter, with the tags of its references' targets.
struct OpenBook {
    std::unique_ptr<formats::EpubBook> book;
    std::vector<char16_t> targets;
    OpenBook() {
        if (formats::EpubBook::Open(BookPath(), {}, book) != formats::EpubOpen::kOpened) std::abort();
        std::u16string text;
        book->ChapterText(0, text);
        for (std::size_t i = 0; i + 3 < text.size(); ++i) {
            if (text[i] != layout::kCodeStart) continue;
            if (text[i + 1] == layout::kCodeNameLink) targets.push_back(text[i + 2]);
            i += layout::CodeLength(text[i + 1], text[i + 2]) - 1;
        }
        if (targets.size() != 2 * kNotesAChapter) std::abort();
    }
};

// Each tap in the other notes chapter than the last: converted every time.
void BM_NoteFirstTapInItsChapter(benchmark::State& state) {
    OpenBook open;
    std::size_t tap = 0;
    for (auto _ : state) {
        const std::size_t note = (tap % 2) * kNotesAChapter + (tap / 2) % kNotesAChapter;
        ++tap;
        if (!open.book->NoteText(open.targets[note])) std::abort();
    }
}
BENCHMARK(BM_NoteFirstTapInItsChapter)->Unit(benchmark::kMillisecond);

void BM_NoteLaterTapInItsChapter(benchmark::State& state) {
    OpenBook open;
    std::size_t tap = 0;
    for (auto _ : state)
        if (!open.book->NoteText(open.targets[tap++ % kNotesAChapter])) std::abort();
}
BENCHMARK(BM_NoteLaterTapInItsChapter)->Unit(benchmark::kMicrosecond);

// The reference: the notes chapter loaded and laid out, as a followed link shows it.
void BM_NotesChapterShown(benchmark::State& state) {
    static const settings::ReaderSettings settings;
    static const layout::PageGeometry geometry = bench::FixedGeometry(settings, 1920, 1080);
    OpenBook open;
    std::uint32_t chapter = 1;
    for (auto _ : state) {
        std::u16string text;
        open.book->ChapterText(chapter, text);
        layout::PageTable table;
        layout::Paginate(table, text, geometry, layout::MakeTokenRules(geometry, settings, open.book.get()), false);
        benchmark::DoNotOptimize(table.pageCount());
        chapter = 3 - chapter;
    }
}
BENCHMARK(BM_NotesChapterShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double first = r.Seconds("BM_NoteFirstTapInItsChapter") * 1e3;
        const double later = r.Seconds("BM_NoteLaterTapInItsChapter") * 1e3;
        const double reference = r.Seconds("BM_NotesChapterShown") * 1e3;
        if (first <= 0 || reference <= 0) return;
        std::printf("\nnote popped up, first in its chapter: %.3f ms (%.2f of the reference)\n"
                    "note popped up, its chapter kept:     %.4f ms\n"
                    "reference: the notes chapter shown:   %.3f ms\n",
                    first, first / reference, later, reference);
    });
}
