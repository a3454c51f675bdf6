// The page view shows a page painted ahead, or the page just left, only when it is exactly
// what painting the page anew gives: pixel for pixel, in every orientation, and never once
// anything that goes into the page has changed or something was drawn over it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <string>
#include <vector>

#include "app/PageView.h"
#include "layout/InlineCodes.h"
#include "layout/PageLayout.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFontMetrics.h"
#include "view/PagePainter.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

std::u16string BookText() {
    const std::u16string link = {layout::kCodeStart, layout::kCodeChapterLink, 1, 0};
    const std::u16string linkEnd = {layout::kSpanEnd, 0, 0};
    std::u16string text;
    // Each line its own first character, so that no two pages paint alike.
    for (int i = 0; i < 60; ++i)
        text += static_cast<char16_t>(0x4E00 + 37 * i) + std::u16string(u"一章 Quirel 打開一本書") +
                link + u"連結" + linkEnd + u"這是中文的閱讀器，翻頁。\r\n";
    return text;
}

class PageViewAhead : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override {
        settings.Display = GetParam();
        layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, kWidth, kHeight});
        layout.Relayout(Text(), {});
        ASSERT_GT(layout.pageCount(), 3);
        view.resize(kWidth, kHeight);
        view.SetPainter([this](platform::Canvas& canvas) {
            ++paints;
            view::PaintPage(canvas, images, layout, Text(), highlights);
        });
        view.SetAheadPainter([this](platform::Canvas& canvas, int step) {
            const std::int32_t page = layout.currentPage() + step;
            if (page >= layout.pageCount()) return false;
            view::PaintPage(canvas, images, layout, Text(), highlights, page);
            return true;
        });
    }

    std::span<char16_t> Text() { return {text.data(), text.size()}; }

    // The reader reads the page: the events waiting run, among them painting ahead.
    static void Read() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Shows `page` as a page turn does, by default after the last page was read.
    const QImage& TurnTo(std::int32_t page, bool read = true) {
        if (read) Read();
        layout.GoToPage(page);
        view.Repaint();
        view.EnsurePainted();
        return view.Shown();
    }

    // Whether turning to `page` shows exactly the pixels of painting it anew.
    bool TurnShowsPaintedAnew(std::int32_t page, bool read = true) {
        const QImage shown = TurnTo(page, read);
        return shown == Fresh(page);
    }

    // The page painted anew into an image of its own, with glyphs of its own.
    QImage Fresh(std::int32_t page) {
        const QImage& shown = view.Shown();
        QImage image(shown.size(), shown.format());
        image.setDevicePixelRatio(shown.devicePixelRatio());
        platform::qt::QtCanvas canvas(image);
        view::PaintPage(canvas, images, layout, Text(), highlights, page);
        return image;
    }

    settings::ReaderSettings settings;
    platform::qt::QtFontMetrics metrics;
    layout::PageLayout layout{settings};
    std::u16string text = BookText();
    std::vector<view::HighlightRange> highlights;
    view::BasicPageImages images;
    app::PageView view;
    int paints = 0;
};

TEST_P(PageViewAhead, PagesTurnedToAreThePagesPaintedAnew) {
    TurnTo(0);
    const int painted = paints;
    EXPECT_TRUE(TurnShowsPaintedAnew(1)) << "the next page, painted ahead";
    EXPECT_TRUE(TurnShowsPaintedAnew(0)) << "the page just left";
    EXPECT_TRUE(TurnShowsPaintedAnew(1));
    EXPECT_TRUE(TurnShowsPaintedAnew(2));
    EXPECT_EQ(paints, painted) << "every page was one painted before it was shown";
    EXPECT_TRUE(TurnShowsPaintedAnew(layout.pageCount() - 1));
    EXPECT_EQ(paints, painted + 1) << "a jump paints";
}

TEST_P(PageViewAhead, AChangeAfterPaintingAheadIsPainted) {
    TurnTo(0);
    Read();
    const std::uint32_t next = layout.pages().PageStart(1);
    highlights = {{next + 2, next + 6}};
    const int painted = paints;
    EXPECT_TRUE(TurnShowsPaintedAnew(1, false));
    EXPECT_EQ(paints, painted + 1);
}

TEST_P(PageViewAhead, APageDrawnOverIsNotKept) {
    TurnTo(0);
    Read();
    view.DrawOver([](platform::Canvas& canvas) { canvas.InvertRect({0, 0, 60, 40}); });
    TurnTo(1, false);
    const int painted = paints;
    EXPECT_TRUE(TurnShowsPaintedAnew(0, false)) << "the inversion went with the page";
    EXPECT_EQ(paints, painted + 1);
}

TEST_P(PageViewAhead, ANewSizeIsPaintedAnew) {
    TurnTo(0);
    Read();
    view.resize(kWidth + 8, kHeight);
    const int painted = paints;
    EXPECT_TRUE(TurnShowsPaintedAnew(1, false));
    EXPECT_EQ(paints, painted + 1);
}

std::string OrientationName(const ::testing::TestParamInfo<std::uint32_t>& info) {
    static const char* const kNames[] = {"Portrait", "Vertical", "Landscape"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Orientations, PageViewAhead, ::testing::Values(0u, 1u, 2u),
                         OrientationName);

}  // namespace
