// A markup book set in its styles against the same book set as one font, in the same run:
// a 1 MB chapter of English with headings, emphasis, quotations and lists paginated with
// this machine's fonts, with and without its style codes; and the first page of a
// 300-chapter EPUB and of Debian's English reference chapter as an HTML book, opened as
// the reader opens them, styled and plain (the text form of books whose side file was
// written before the styles).

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "book/CBookDoc.h"
#include "formats/ContentToText.h"
#include "formats/EpubBook.h"
#include "layout/PageLayout.h"
#include "platform/qt/QtFontMetrics.h"
#include "support/ReferenceRatio.h"
#include "support/ZipFixture.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr std::size_t kChapterBytes = 1u << 20;
constexpr int kEpubChapters = 300;

// The words of the GPL, in paragraphs of markup: every seventh word emphasised, every
// eleventh strong, a heading every thirty paragraphs, a quotation and a list now and then.
std::string StyledMarkup(std::size_t bytes) {
    std::ifstream in("/usr/share/common-licenses/GPL-3");
    std::stringstream read;
    read << in.rdbuf();
    std::istringstream words(read.str());
    std::string body;
    std::string word;
    int count = 0;
    int paragraph = 0;
    body += "<h1>Chapter</h1><p>";
    while (body.size() < bytes) {
        if (!(words >> word)) {
            words.clear();
            words.seekg(0);
            continue;
        }
        for (char& c : word)
            if (c == '<' || c == '>' || c == '&') c = ' ';
        ++count;
        if (count % 7 == 0) body += "<em>" + word + "</em> ";
        else if (count % 11 == 0) body += "<strong>" + word + "</strong> ";
        else body += word + " ";
        if (count % 60 != 0) continue;
        ++paragraph;
        body += "</p>";
        if (paragraph % 30 == 0) body += "<h2>Section " + std::to_string(paragraph) + "</h2>";
        if (paragraph % 13 == 0) body += "<blockquote><p>A quotation set apart.</p></blockquote>";
        if (paragraph % 17 == 0) body += "<ul><li>an item</li><li>another item</li></ul>";
        body += "<p>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
           "<head><title>Chapter</title></head><body>" + body + "</p></body></html>";
}

class NoNames final : public formats::ContentNames {
public:
    std::optional<char16_t> TagOf(std::string_view) override { return std::nullopt; }
    std::optional<formats::LinkCode> LinkOf(std::string_view) override { return std::nullopt; }
    std::optional<char16_t> PictureOf(std::string_view) override { return std::nullopt; }
};

const std::u16string& Chapter(bool styled) {
    static const std::string markup = StyledMarkup(kChapterBytes);
    const auto convert = [](bool codes) {
        NoNames names;
        formats::ContentOptions options;
        options.styleCodes = codes;
        return formats::ContentToText(markup, names, options).text;
    };
    static const std::u16string plain = convert(false);
    static const std::u16string withCodes = convert(true);
    return styled ? withCodes : plain;
}

void PaginateChapter(benchmark::State& state, bool styled, bool fontsAnew) {
    settings::ReaderSettings settings;
    platform::qt::QtFontMetrics metrics;
    const std::u16string& text = Chapter(styled);
    layout::PageLayout layout(settings);
    layout.SetWidthRules({true, layout::AmbiguousWidth::Proportional});
    layout.SetSmartLineFeed(false);
    layout.BuildFonts(metrics);
    layout.ComputeGeometry({0, 0, kWidth, kHeight});
    layout.Paginate({text.data(), text.size()});
    for (auto _ : state) {
        if (fontsAnew) layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, kWidth, kHeight});
        layout.Paginate({text.data(), text.size()});
        benchmark::DoNotOptimize(layout.pageCount());
    }
    state.counters["pages"] = layout.pageCount();
    state.counters["units"] = static_cast<double>(text.size());
}

void BM_StyledChapterRelayout(benchmark::State& state) { PaginateChapter(state, true, false); }
BENCHMARK(BM_StyledChapterRelayout)->Unit(benchmark::kMillisecond);
void BM_PlainChapterRelayout(benchmark::State& state) { PaginateChapter(state, false, false); }
BENCHMARK(BM_PlainChapterRelayout)->Unit(benchmark::kMillisecond);
// Every run shaped again, as after a change of font.
void BM_StyledChapterShaped(benchmark::State& state) { PaginateChapter(state, true, true); }
BENCHMARK(BM_StyledChapterShaped)->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_PlainChapterShaped(benchmark::State& state) { PaginateChapter(state, false, true); }
BENCHMARK(BM_PlainChapterShaped)->Unit(benchmark::kMillisecond)->Iterations(5);

std::string TempFolder() {
    std::string folder = "/tmp/quirel-styled-bench-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    return folder;
}

// 300 chapters of about 20 kB each, with their package and navigation documents.
const std::string& LongEpub() {
    static const std::string path = [] {
        const std::string file = TempFolder() + "/long.epub";
        std::vector<archive_testing::ZipMemberSpec> members;
        members.push_back({"mimetype", "application/epub+zip"});
        members.push_back({"META-INF/container.xml",
                           "<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:"
                           "opendocument:xmlns:container\"><rootfiles><rootfile full-path=\"OEBPS/p.opf\" "
                           "media-type=\"application/oebps-package+xml\"/></rootfiles></container>"});
        std::string manifest;
        std::string spine;
        const std::string chapter = StyledMarkup(20'000);
        for (int i = 0; i < kEpubChapters; ++i) {
            const std::string name = "c" + std::to_string(i) + ".xhtml";
            members.push_back({"OEBPS/" + name, chapter});
            manifest += "<item id=\"c" + std::to_string(i) + "\" href=\"" + name +
                        "\" media-type=\"application/xhtml+xml\"/>";
            spine += "<itemref idref=\"c" + std::to_string(i) + "\"/>";
        }
        members.push_back({"OEBPS/p.opf",
                           "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
                           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Long</dc:title>"
                           "<dc:language>en</dc:language></metadata><manifest>" + manifest +
                           "</manifest><spine>" + spine + "</spine></package>"});
        if (!archive_testing::WriteZip(file, members)) std::abort();
        return file;
    }();
    return path;
}

// The book opened as the reader opens it and its first page laid out.
void FirstPage(benchmark::State& state, const std::string& path, bool styled) {
    settings::ReaderSettings settings;
    platform::qt::QtFontMetrics metrics;
    for (auto _ : state) {
        book::CBookDoc doc;
        doc.styleCodes = styled;
        if (!doc.LoadDocument(path, 2)) std::abort();
        layout::PageLayout layout(settings);
        layout.SetWidthRules({true, layout::AmbiguousWidth::Proportional, "en"});
        layout.SetSmartLineFeed(false);
        layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, kWidth, kHeight});
        const std::span<const char16_t> text(doc.BookText.get(), doc.textLength);
        layout.LayOutPreview(text, {}, 0);
        benchmark::DoNotOptimize(layout.pageCount());
    }
}

const std::string kReference = "/usr/share/debian-reference/ch01.en.html";

void BM_EpubFirstPageStyled(benchmark::State& state) { FirstPage(state, LongEpub(), true); }
BENCHMARK(BM_EpubFirstPageStyled)->Unit(benchmark::kMillisecond);
void BM_EpubFirstPagePlain(benchmark::State& state) { FirstPage(state, LongEpub(), false); }
BENCHMARK(BM_EpubFirstPagePlain)->Unit(benchmark::kMillisecond);
void BM_HtmlFirstPageStyled(benchmark::State& state) { FirstPage(state, kReference, true); }
BENCHMARK(BM_HtmlFirstPageStyled)->Unit(benchmark::kMillisecond);
void BM_HtmlFirstPagePlain(benchmark::State& state) { FirstPage(state, kReference, false); }
BENCHMARK(BM_HtmlFirstPagePlain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const auto row = [&](const char* what, const char* styled, const char* plain, const char* target) {
            const double s = r.Seconds(styled) * 1e3;
            const double p = r.Seconds(plain) * 1e3;
            if (s <= 0 || p <= 0) return;
            std::printf("%-44s %8.2f ms  plain %8.2f ms  ratio %.2f  %s\n", what, s, p, s / p, target);
        };
        std::printf("\n");
        row("1 MB styled chapter, paginated again", "BM_StyledChapterRelayout", "BM_PlainChapterRelayout",
            "(target under 30 ms)");
        row("1 MB styled chapter, every run shaped", "BM_StyledChapterShaped", "BM_PlainChapterShaped", "");
        row("first page of a 300-chapter EPUB", "BM_EpubFirstPageStyled", "BM_EpubFirstPagePlain",
            "(target ratio at most 1.2)");
        row("first page of debian-reference ch01 (HTML)", "BM_HtmlFirstPageStyled", "BM_HtmlFirstPagePlain",
            "(target ratio at most 1.2)");
    });
}
