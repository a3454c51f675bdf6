// Arbitrary book text, inline codes and all, laid out and painted in every orientation with
// the first bytes choosing the settings, the window and the picture sizes. Besides the
// sanitizers' verdict on reads and writes, it checks what must hold for any text: the page
// table covers the text in order, every page paints, only text units are drawn, and laying
// the text out again after another size gives the same pages and leaves the text as it was.
// Seeds (fuzz/seeds/layout, one per orientation, written by hand): six setting bytes (the
// third's bits 5 to 7 choose Unicode's rules and how ambiguous widths go), then
// UTF-16LE text with line ends, a tab stop, a link, a rule, a picture and a colour; the
// line-breaking-* seeds have the rules on and Chinese and Japanese marks where narrow
// lines end. The seeds named by hash were grown from them by fuzzing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "layout/PageLayout.h"
#include "view/PagePainter.h"
#include "view/PageText.h"
#include "view/PageWalk.h"

namespace {

// Stops the run with the broken rule named, for the crash report.
void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "fuzz_layout: broken: %s\n", rule);
    std::abort();
}
#define REQUIRE(rule) Require((rule), #rule)

class Metrics : public platform::FontMetrics {
public:
    platform::Size TextExtent(const platform::FontChoice&, std::u16string_view text) override {
        std::int32_t width = 0;
        for (char16_t unit : text) width += unit <= 0xA0 ? 5 : 12;
        return {width, 13};
    }
    bool HasGlyph(const platform::FontChoice&, char32_t c) override { return c != 0x2010; }
    // A cluster a unit, from the right for a paragraph from the right.
    std::vector<platform::ClusterEdges> Clusters(const platform::FontChoice& font,
                                                 std::u16string_view text,
                                                 bool rightToLeft) override {
        const std::int32_t total = TextExtent(font, text).width;
        std::vector<platform::ClusterEdges> clusters;
        std::int32_t along = 0;
        for (std::uint32_t i = 0; i < text.size(); ++i) {
            const std::int32_t before = along;
            along += TextExtent(font, text.substr(i, 1)).width;
            clusters.push_back(rightToLeft ? platform::ClusterEdges{i + 1, total - before, total - along}
                                           : platform::ClusterEdges{i + 1, before, along});
        }
        return clusters;
    }
};

// Checks every call against the text it may come from.
class CheckingCanvas : public platform::Canvas, public view::PageImages {
public:
    explicit CheckingCanvas(std::u16string_view text) : text_(text) {}
    void SelectFont(const platform::FontChoice&) override {}
    void SetTextColor(platform::ColorRef) override {}
    void DrawText(std::int32_t, std::int32_t, std::u16string_view units) override {
        REQUIRE(!units.empty());
        REQUIRE(InText(units) || IsDrawnCopy(units));
        drawn += units.size();
    }
    void FillRect(const platform::Rect&, platform::ColorRef) override {}
    void DrawLine(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                  platform::ColorRef) override {}
    void DrawBitmap(std::int32_t, std::int32_t, const platform::Bitmap&) override {}
    void InvertRect(const platform::Rect&) override {}
    void DrawNoteMarker(platform::Canvas&, std::int32_t, std::int32_t) override {}
    void DrawPicture(platform::Canvas&, std::int32_t, std::int32_t, std::uint32_t) override {}

    std::size_t drawn = 0;

private:
    bool InText(std::u16string_view units) const {
        return units.data() >= text_.data() && units.data() + units.size() <= text_.data() + text_.size();
    }
    // The painter draws its own copy of a run with a unit drawn in another form: the
    // vertical forms of punctuation and the upright lines of a column, or the dash across
    // the page.
    static bool IsDrawnCopy(std::u16string_view units) {
        return std::any_of(units.begin(), units.end(), [](char16_t u) {
            return (u >= 0xFE10 && u <= 0xFE4F) || u == 0xFF5C || u == 0x2502 || u == 0x2014;
        });
    }

    std::u16string_view text_;
};

class Pictures : public layout::PictureCatalog {
public:
    explicit Pictures(std::uint8_t seed) : seed_(seed) {}
    layout::PictureSize SizeOf(std::uint32_t entry) const override {
        if (entry % 3 == 0) return {};
        return {static_cast<std::int32_t>((entry * seed_) % 300), static_cast<std::int32_t>(entry % 200)};
    }

private:
    std::uint32_t seed_;
};

constexpr std::size_t kSettingBytes = 6;
constexpr std::int32_t kMostPagesPainted = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kSettingBytes) return 0;
    settings::ReaderSettings settings;
    settings.Display = data[0] % 3;
    settings.Justify = data[1] & 1;
    settings.SmartCR = (data[1] >> 1) & 1;
    settings.UseFontColor = (data[1] >> 2) & 1;
    settings.CharSpace = data[1] >> 4;
    settings.LineSpace = data[2] % 16;
    settings.LineBreakRules = (data[2] >> 4) & 1;
    // Unicode's widths, runs and line breaks, or the legacy rule of a CJK encoding's text.
    const layout::WidthRules widths{((data[2] >> 5) & 1) != 0,
                                    static_cast<layout::AmbiguousWidth>((data[2] >> 6) % 3)};
    const platform::Rect client{0, 0, 4 + data[3] * 2, 4 + data[4] * 2};
    Pictures pictures(data[5]);

    std::u16string text;
    for (std::size_t i = kSettingBytes; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const std::u16string loaded = text;

    Metrics metrics;
    layout::PageLayout layout(settings);
    layout.SetPictures(&pictures);
    layout.SetWidthRules(widths);
    layout.BuildFonts(metrics);
    layout.ComputeGeometry(client);
    const std::uint32_t notes[] = {0, 5, 100};
    layout.Relayout({text.data(), text.size()}, notes);

    const auto rows = layout.pages().rows();
    REQUIRE(layout.pageCount() >= 1);
    REQUIRE(rows.size() == static_cast<std::size_t>(layout.pageCount()) + 1);
    REQUIRE(rows.front().start == 0);
    REQUIRE(rows.back().start == text.size());
    for (std::size_t i = 1; i < rows.size(); ++i) REQUIRE(rows[i - 1].start <= rows[i].start);

    std::vector<std::uint32_t> starts;
    for (const layout::PageEntry& row : rows) starts.push_back(row.start);
    layout.ComputeGeometry({0, 0, client.bottom, client.right});
    layout.Relayout({text.data(), text.size()}, notes);
    layout.ComputeGeometry(client);
    layout.Relayout({text.data(), text.size()}, notes);
    std::vector<std::uint32_t> again;
    for (const layout::PageEntry& row : layout.pages().rows()) again.push_back(row.start);
    REQUIRE(again == starts);
    // Layout only reads the text; what it joined is a record of CRs in order.
    REQUIRE(text == loaded);
    const auto joined = layout.pages().joined().offsets();
    REQUIRE(std::is_sorted(joined.begin(), joined.end()) &&
            std::adjacent_find(joined.begin(), joined.end()) == joined.end());
    for (std::uint32_t cr : joined) REQUIRE(cr < text.size() && text[cr] == u'\r');

    // Walked as the painter walks it, a page of text that fits its lines keeps every line
    // above the page's bottom: pagination and painting placed the same lines. (A token wider
    // than any line, a picture or a rule may leave a line the page cannot hold.)
    const layout::PageGeometry& g = layout.geometry();
    const std::int32_t pages = std::min(layout.pageCount(), kMostPagesPainted);
    for (std::int32_t page = 0; page < pages; ++page) {
        view::PageWalk walk(layout, {text.data(), text.size()}, page);
        bool plainText = true;
        std::int32_t lowest = 0;
        while (walk.Next()) {
            const layout::LayoutState& s = walk.state();
            if (!layout::IsTextToken(s.tokenKind) && s.tokenKind != layout::TokenKind::Control)
                plainText = false;
            if (g.textArea.left + s.tokenWidth > g.lineRight || s.tokenHeight != g.baseLineHeight)
                plainText = false;
            if (layout::IsTextToken(s.tokenKind)) lowest = std::max(lowest, walk.lineOffset());
        }
        if (plainText && lowest > 0) REQUIRE(g.textArea.top + lowest + g.baseLineHeight <= g.pageBottom);
    }

    const view::HighlightRange highlights[] = {{0, 10}, {4, 8}};
    CheckingCanvas canvas(text);
    for (std::int32_t page = 0; page < pages; ++page) {
        layout.GoToPage(page);
        view::PaintPage(canvas, canvas, layout, {text.data(), text.size()}, highlights);
    }
    REQUIRE(canvas.drawn <= text.size());

    // What a screen reader reads of each page: its units in order, inside the page, and
    // lines that follow each other over the whole of its text.
    for (std::int32_t page = 0; page < pages; ++page) {
        layout.GoToPage(page);
        const view::PageText read(layout, {text.data(), text.size()});
        REQUIRE(read.size() <= static_cast<std::int32_t>(read.pageEnd() - read.pageStart()));
        for (std::int32_t i = 0; i < read.size(); ++i) {
            REQUIRE(read.UnitOf(i) >= read.pageStart() && read.UnitOf(i) < read.pageEnd());
            if (i > 0) REQUIRE(read.UnitOf(i - 1) < read.UnitOf(i));
        }
        for (std::int32_t at = 0; at < read.size(); at = read.LineAt(at).end)
            REQUIRE(read.LineAt(at).start == at && read.LineAt(at).end > at);
        for (const view::PageLink& link : read.links())
            REQUIRE(0 <= link.span.start && link.span.start < link.span.end && link.span.end <= read.size());
    }
    return 0;
}
