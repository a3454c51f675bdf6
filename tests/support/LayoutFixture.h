#pragma once
// Book texts with inline codes, and a page layout over fixed font measures that pins every
// setting that moves a token: narrow units 8 pixels, ideographs 16 × 16, CharSpace 0,
// LineSpace 4, so that every orientation has wideAdvance 16 and baseLineHeight 20. The
// default client area of 92 × 62 holds, in portrait, lines of 80 pixels (ten narrow units,
// five ideographs) and three lines a page.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "layout/InlineCodes.h"
#include "layout/PageLayout.h"
#include "layout/PictureCatalog.h"
#include "settings/ReaderSettings.h"
#include "platform/FixedFontMetrics.h"

namespace testing_support {

inline std::u16string CodeUnits(char16_t kind, char16_t argument, char16_t fourth = 0) {
    return {layout::kCodeStart, kind, argument, fourth};
}
inline std::u16string ChapterLink(char16_t n) { return CodeUnits(layout::kCodeChapterLink, n); }
inline std::u16string NameLink(char16_t n) { return CodeUnits(layout::kCodeNameLink, n); }
inline std::u16string NameTag(char16_t n) { return CodeUnits(layout::kCodeNameTag, n, 1); }
inline std::u16string Picture(char16_t entry) { return CodeUnits(layout::kCodePicture, entry); }
inline std::u16string FontColor(char16_t color) {
    return CodeUnits(layout::kCodeFontColor, color);
}
// 0x0001 0x0006 letter: four units for 'b' and 'd', five for every other letter.
inline std::u16string MarkCode(char16_t letter) {
    std::u16string code = CodeUnits(layout::kCodeMark, letter);
    if (layout::CodeLength(layout::kCodeMark, letter) == 5) code += u'\0';
    return code;
}
inline std::u16string SpanEnd(char16_t kind) { return {layout::kSpanEnd, kind, 0}; }
inline std::u16string EndLink() { return SpanEnd(0); }

// Picture entries by number; every other entry has no size.
class PictureSizes : public layout::PictureCatalog {
public:
    layout::PictureSize SizeOf(std::uint32_t entry) const override {
        auto found = sizes.find(entry);
        return found == sizes.end() ? layout::PictureSize{} : found->second;
    }
    std::map<std::uint32_t, layout::PictureSize> sizes;
};

class LayoutFixture {
public:
    static constexpr platform::Rect kClient{0, 0, 92, 62};

    LayoutFixture() {
        settings.CharSpace = 0;
        settings.LineSpace = 4;
        settings.SmartCR = 1;
        settings.Justify = 0;
        settings.Display = 0;
        layout.SetPictures(&pictures);
    }

    // Lays `units` out as the reader does after loading it.
    void LayOut(std::u16string units, platform::Rect client = kClient,
                std::vector<std::uint32_t> notes = {}) {
        text = std::move(units);
        layout.BuildFonts(metrics);
        layout.ComputeGeometry(client);
        layout.Relayout(Text(), notes);
    }
    // Again over the same text, as a settings change does.
    void Relayout() {
        layout.BuildFonts(metrics);
        layout.ComputeGeometry(layout.geometry().clientRect);
        layout.Relayout(Text(), {});
    }

    std::span<const char16_t> Text() const { return {text.data(), text.size()}; }

    std::vector<std::uint32_t> Starts() const {
        std::vector<std::uint32_t> starts;
        for (const layout::PageEntry& row : layout.pages().rows()) starts.push_back(row.start);
        return starts;
    }

    // The units of each page, LFs left out and joined line ends shown as '+': with a page
    // area of one line a page, the text of each line.
    std::vector<std::u16string> PageTexts() const {
        std::vector<std::u16string> pages;
        const std::u16string shown = Joined();
        const std::vector<std::uint32_t> starts = Starts();
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            std::u16string page;
            for (std::uint32_t at = starts[i]; at < starts[i + 1]; ++at)
                if (shown[at] != u'\n') page += shown[at];
            pages.push_back(page);
        }
        return pages;
    }

    // The text with each line end the layout joined shown as '+'.
    std::u16string Joined() const {
        std::u16string shown = text;
        for (std::uint32_t cr : layout.pages().joined().offsets())
            if (cr < shown.size()) shown[cr] = u'+';
        return shown;
    }

    settings::ReaderSettings settings;
    platform::FixedFontMetrics metrics{8, {16, 16}};
    PictureSizes pictures;
    std::u16string text;
    layout::PageLayout layout{settings};
};

}  // namespace testing_support
