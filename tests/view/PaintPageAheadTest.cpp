// A page painted before it is current, as the window paints the next page ahead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LayoutFixture.h"
#include "view/RecordingCanvas.h"
#include "view/PagePainter.h"

namespace {

// The page painted ahead makes the very calls the page makes once it is current, in every
// orientation, with every kind of token on it.
TEST(PaintPageAhead, MakesTheCallsOfThePageOnceCurrent) {
    using namespace testing_support;
    using view::RecordingCanvas;
    const std::u16string text = u"第一章 Quirel" + ChapterLink(1) + u"連結" + EndLink() +
                                FontColor(0x00FF) + u"紅色" + SpanEnd(layout::kEndFontColor) +
                                MarkCode(layout::kMarkRule) + u"打開一本書\r\n這是中文的閱讀器，翻頁。";
    const std::vector<view::HighlightRange> highlights = {{2, 9}, {20, 26}};
    for (std::uint32_t display : {0u, 1u, 2u}) {
        LayoutFixture fixture;
        fixture.settings.Display = display;
        fixture.LayOut(text + text + text, LayoutFixture::kClient, {3});
        ASSERT_GT(fixture.layout.pageCount(), 3) << "display " << display;
        for (std::int32_t page = 0; page < fixture.layout.pageCount(); ++page) {
            RecordingCanvas ahead;
            view::PaintPage(ahead, ahead, fixture.layout, fixture.Text(), highlights, page);
            fixture.layout.GoToPage(page);
            RecordingCanvas current;
            view::PaintPage(current, current, fixture.layout, fixture.Text(), highlights);
            EXPECT_EQ(ahead.calls(), current.calls()) << "display " << display << ", page " << page;
            fixture.layout.GoToPage(0);
        }
    }
}

}  // namespace
