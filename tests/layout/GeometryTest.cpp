/*
 * Checks how reader settings become fonts and how those fonts become page geometry. BuildFonts
 * takes the settings and a metrics object and gives font choices, character widths and the size of
 * one reference ideograph; ComputeGeometry then combines that result with a client rectangle and
 * the same settings. The metrics return fixed numbers, so the expected pixels can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "layout/LayoutFonts.h"
#include "layout/PageGeometry.h"
#include "platform/FixedFontMetrics.h"

namespace {

using platform::FixedFontMetrics;

// Outside the list the expected heights follow 4 - 2 * size with the size read as signed: 15 gives
// -26, and 0xFFFFFFFF, read as -1, gives 6. The last two rows would overflow that sum and are held
// at 1000 and -1000.
TEST(FontSize, HeightsFollowTheSizeList) {
    const std::pair<std::uint32_t, std::int32_t> cases[] = {
        {0, -12}, {1, -14}, {2, -16}, {3, -18}, {4, -8}, {8, -12}, {9, -14}, {14, -24},
        {15, -26}, {0xFFFFFFFF, 6}, {0x80000000u, 1000}, {0x7FFFFFFF, -1000}};
    for (auto [size, height] : cases) EXPECT_EQ(layout::FontHeightFor(size), height) << size;
}

TEST(BuildFonts, MeasuresTheNarrowUnitsAndTheReferenceIdeograph) {
    settings::ReaderSettings settings;
    settings.FontName = "Serif";
    settings.FontSize = 9;
    FixedFontMetrics metrics(7, {15, 19});
    metrics.SetWidth(u'i', 3);
    for (std::uint32_t display : {0u, 1u, 2u}) {
        SCOPED_TRACE(display);
        settings.Display = display;
        // The metrics object outlives each round, so its log is emptied for back() to show a text
        // from this call.
        metrics.textsAsked.clear();
        layout::LayoutFonts fonts = layout::BuildFonts(settings, metrics);
        EXPECT_EQ(fonts.mainFont, (platform::FontChoice{"Serif", -14, display == 2}));
        EXPECT_EQ(fonts.rotatedFont, (platform::FontChoice{"Serif", -14, true}));
        EXPECT_EQ(fonts.charWidths[u'a'], 7);
        EXPECT_EQ(fonts.charWidths[u'i'], 3);
        EXPECT_EQ(fonts.charWidths[0xA0], 7);
        EXPECT_EQ(fonts.charWidths[0x0A], 0) << "line feeds are forced to no width";
        EXPECT_EQ(fonts.charWidths[0x0D], 0);
        EXPECT_EQ(fonts.refGlyphSize, (platform::Size{15, 19}));
        EXPECT_EQ(metrics.textsAsked.back(), u"國");
    }
}

TEST(ComputeGeometry, TheHandheldScreenInEachOrientation) {
    struct Case {
        std::uint32_t display;
        // Text coordinates run x along the line, so in the rotated rows x reaches 292 on a client
        // only 240 wide. The scroll bar stays in client coordinates.
        platform::Rect textArea;
        std::int32_t lineRight, pageBottom, pictureBottom, wideAdvance, baseLineHeight,
            glyphCell, tabWidth;
        platform::Rect scrollBar;
        bool scrollBarVertical;
    };
    // The reference ideograph is 14 wide and 17 high; CharSpace 2, LineSpace 7.
    const Case cases[] = {
        {0, {10, 0, 238, 292}, 238, 292, 294, 16, 24, 17, 28, {228, -1, 240, 295}, true},
        {1, {10, 2, 292, 240}, 292, 240, 240, 19, 21, 14, 35, {0, 283, 240, 295}, false},
        {2, {10, 2, 292, 240}, 292, 240, 240, 16, 24, 17, 35, {0, 283, 240, 295}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        settings::ReaderSettings settings;
        settings.Display = c.display;
        FixedFontMetrics metrics(6, {14, 17});
        layout::LayoutFonts fonts = layout::BuildFonts(settings, metrics);
        layout::PageGeometry g = layout::ComputeGeometry(fonts, {0, 0, 240, 294}, settings);
        EXPECT_EQ(g.textArea, c.textArea);
        EXPECT_EQ(g.lineRight, c.lineRight);
        EXPECT_EQ(g.pageBottom, c.pageBottom);
        EXPECT_EQ(g.pictureBottom, c.pictureBottom);
        // The advance is the ideograph's extent along the line plus CharSpace: 14 + 2 = 16, but 17
        // + 2 = 19 for display 1, where its height lies along the line.
        EXPECT_EQ(g.wideAdvance, c.wideAdvance);
        EXPECT_EQ(g.baseLineHeight, c.baseLineHeight);
        EXPECT_EQ(g.glyphCell, c.glyphCell);
        EXPECT_EQ(g.tabWidth, c.tabWidth);
        EXPECT_EQ(g.scrollBar, c.scrollBar);
        EXPECT_EQ(g.scrollBarVertical, c.scrollBarVertical);
        EXPECT_EQ(g.charWidths[u'a'], 6) << "narrow characters get no extra spacing";
    }
}

// Both settings would be negative if read as signed. They count as huge unsigned values and are
// held at 1000, unlike a font size of 0xFFFFFFFF.
TEST(ComputeGeometry, SpacingOutsideAnyTheSettingsOfferIsHeld) {
    settings::ReaderSettings settings;
    settings.CharSpace = 0xFFFFFFFF;
    settings.LineSpace = 0x80000000u;
    FixedFontMetrics metrics(6, {14, 17});
    layout::LayoutFonts fonts = layout::BuildFonts(settings, metrics);
    layout::PageGeometry g = layout::ComputeGeometry(fonts, {0, 0, 240, 294}, settings);
    EXPECT_EQ(g.wideAdvance, 14 + 1000);
    EXPECT_EQ(g.baseLineHeight, 17 + 1000);
}

}  // namespace
