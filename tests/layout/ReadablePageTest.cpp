// The readable page: margins in em of the body font, a longest line measured in its
// letters (or in ideograph cells), the column centred, and two pages side by side where
// the window is wide enough for two such columns.

#include <gtest/gtest.h>

#include "layout/LayoutFonts.h"
#include "layout/PageGeometry.h"
#include "layout/ReadablePage.h"
#include "platform/FixedFontMetrics.h"

namespace {

// Letters 8 pixels wide, ideographs 16 × 16; FontSize 1 is a 14-pixel em, so the default
// margin of 2 em is 28 pixels and the default line of 66 letters 528. CharSpace 2 makes an
// ideograph's advance 18, and 40 of them 720.
struct Case {
    const char* what;
    platform::Rect client;
    std::uint32_t display = 0;
    bool ideographs = false;
    std::uint32_t twoPages = 1;
    std::uint32_t margin = 20;
    std::uint32_t lineLength = 66;
    platform::Rect textArea;  // in layout coordinates
    std::int32_t spreadShift = 0;
};

layout::PageGeometry Geometry(const Case& c) {
    settings::ReaderSettings settings;
    settings.Display = c.display;
    settings.TwoPages = c.twoPages;
    settings.PageMargin = c.margin;
    settings.LineLength = c.lineLength;
    platform::FixedFontMetrics metrics(8, {16, 16});
    const layout::LayoutFonts fonts = layout::BuildFonts(settings, metrics);
    return layout::ComputeGeometry(fonts, c.client, settings, layout::PageProgression::LeftToRight,
                                   {true, c.ideographs});
}

TEST(ReadablePage, TheColumnIsHeldToTheMeasureAndCentredAtEveryWidth) {
    const Case cases[] = {
        {"narrower than the measure: the margins only", {0, 0, 400, 600}, 0, false, 1, 20, 66,
         {28, 28, 372, 572}},
        {"wider: the measure, centred", {0, 0, 800, 600}, 0, false, 1, 20, 66, {136, 28, 664, 572}},
        {"wide, one page asked for", {0, 0, 1400, 900}, 0, false, 0, 20, 66, {436, 28, 964, 872}},
        {"wide: two pages, each column centred in its half", {0, 0, 1400, 900}, 0, false, 1, 20, 66,
         {86, 28, 614, 872}, 700},
        {"too narrow for two measures and their margins", {0, 0, 1100, 900}, 0, false, 1, 20, 66,
         {286, 28, 814, 872}},
        {"taller than wide: one page", {0, 0, 1200, 1300}, 0, false, 1, 20, 66, {336, 28, 864, 1272}},
        {"a page area that does not start at 0", {100, 50, 900, 650}, 0, false, 1, 20, 66,
         {236, 78, 764, 622}},
        {"ideographs: 40 cells", {0, 0, 1000, 1200}, 0, true, 1, 20, 66, {140, 28, 860, 1172}},
        {"ideographs: two pages need room for two such lines", {0, 0, 1600, 900}, 0, true, 1, 20, 66,
         {40, 28, 760, 872}, 800},
        {"margins of one em", {0, 0, 400, 600}, 0, false, 1, 10, 66, {14, 14, 386, 586}},
        {"margins of 1.5 em round to whole pixels", {0, 0, 400, 600}, 0, false, 1, 15, 66,
         {21, 21, 379, 579}},
        {"no margin and no longest line: the whole area", {0, 0, 400, 600}, 0, false, 1, 0, 0,
         {0, 0, 400, 600}},
        {"a margin never takes more than a quarter of the page", {0, 0, 80, 60}, 0, false, 1, 100, 66,
         {15, 15, 65, 45}},
        {"vertical writing: the measure bounds the columns' height", {0, 0, 1000, 1000}, 1, true, 1,
         20, 66, {140, 28, 860, 972}},
        {"vertical writing, wide: two pages", {0, 0, 1700, 1000}, 1, true, 1, 20, 66,
         {140, 28, 860, 822}, 850},
        {"landscape: never two pages", {0, 0, 1700, 1000}, 2, false, 1, 20, 66, {236, 28, 764, 1672}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const layout::PageGeometry g = Geometry(c);
        EXPECT_EQ(g.textArea, c.textArea);
        EXPECT_EQ(g.spreadShift, c.spreadShift);
        EXPECT_EQ(g.clientRect, c.client) << "the background covers the whole area";
        EXPECT_EQ(g.lineRight, g.textArea.right);
        EXPECT_EQ(g.pageBottom, g.textArea.bottom);
        EXPECT_EQ(g.pictureBottom, g.pageBottom);
        EXPECT_EQ(g.tabWidth, g.textArea.Width() / 8);
    }
}

TEST(ReadablePage, AClosingMarkHangsIntoTheMarginByOneIdeographAtMost) {
    Case wide{"", {0, 0, 400, 600}};
    EXPECT_EQ(Geometry(wide).hangLimit - Geometry(wide).lineRight, 18) << "an ideograph's advance";
    wide.margin = 5;  // 7 pixels
    EXPECT_EQ(Geometry(wide).hangLimit - Geometry(wide).lineRight, 7);
}

TEST(ReadablePage, IdeographsAreToLettersAsFortyToSixtySix) {
    const std::pair<std::uint32_t, std::int32_t> cases[] = {{66, 40}, {0, 0}, {33, 20}, {100, 61}, {1, 1}};
    for (auto [letters, ideographs] : cases) EXPECT_EQ(layout::IdeographsFor(letters), ideographs) << letters;
}

TEST(ReadablePage, SettingsBeyondAnyTheSheetOffersAreHeld) {
    Case huge{"", {0, 0, 400, 600}};
    huge.margin = 0xFFFFFFFF;
    huge.lineLength = 0xFFFFFFFF;
    const layout::PageGeometry g = Geometry(huge);
    EXPECT_EQ(g.textArea, (platform::Rect{100, 100, 300, 500})) << "a quarter of the width all round";
    EXPECT_EQ(g.spreadShift, 0);
}

}  // namespace
