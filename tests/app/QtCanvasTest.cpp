// The page painted through the Qt canvas with this machine's fonts: where ink lands in each
// orientation, at two device pixel ratios, and the canvas primitives' pixel rules.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>
#include <string>

#include "layout/PageLayout.h"
#include "platform/qt/BackBuffer.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFontMetrics.h"
#include "view/PagePainter.h"

namespace {

using platform::qt::QtCanvas;

// The bounding box of the dark pixels, in device pixels; empty when there are none.
QRect InkBox(const QImage& image) {
    // A default QRect is null, and uniting it with a pixel gives just that pixel, so the box
    // starts at the first dark one. Its right() and bottom() are the last inked column and row,
    // not one past them.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

// The layout is built on this fixture's settings, so a test changes Display first and then calls
// Paint, which builds fonts, geometry and pages anew each time.
class QtPage : public ::testing::Test {
protected:
    QtPage() { settings.Display = 0; }

    // Lays `text` out in a 240 × 294 window and paints its first page at `ratio`.
    QImage Paint(std::u16string text, qreal ratio = 1) { return Paint(text, ratio, glyphs); }
    // The order matters: fonts are measured first, the geometry is computed next, and only then is
    // the text broken into pages and painted. text_ owns the characters, because layout and
    // painter receive just a pointer and a length.
    QImage Paint(std::u16string text, qreal ratio, platform::qt::GlyphCache& cache) {
        text_ = std::move(text);
        layout.BuildFonts(metrics);
        layout.ComputeGeometry({0, 0, 240, 294});
        layout.Relayout({text_.data(), text_.size()}, {});
        platform::qt::BackBuffer buffer;
        // The reference points into a buffer local to this call; returning by value gives the
        // caller an image that outlives it.
        QImage& image = buffer.Prepare(QSize(240, 294), ratio);
        {
            QtCanvas canvas(image, cache);
            view::BasicPageImages images;
            view::PaintPage(canvas, images, layout, {text_.data(), text_.size()}, {});
        }
        return image;
    }

    // Empty at the start of each test, then shared by the pages that test paints without naming a
    // cache.
    platform::qt::GlyphCache glyphs;

    settings::ReaderSettings settings;
    platform::qt::QtFontMetrics metrics;
    // Must stay below settings: members are constructed in order of declaration, and this one
    // takes a reference to it.
    layout::PageLayout layout{settings};
    std::u16string text_;
};

const std::u16string kIdeographs = u"第一章打開一本書這是中文的閱讀器";

TEST_F(QtPage, PortraitInkFillsTheTextAreaFromTheTop) {
    std::u16string text;
    // Forty times 16 ideographs make 640 without a line break, enough to fill the page.
    for (int i = 0; i < 40; ++i) text += kIdeographs;
    QRect ink = InkBox(Paint(text));
    const layout::PageGeometry& g = layout.geometry();
    ASSERT_FALSE(ink.isEmpty()) << "nothing was drawn";
    EXPECT_GE(ink.left(), g.textArea.left - 1);
    EXPECT_LE(ink.right(), g.lineRight + 2);
    EXPECT_GE(ink.top(), g.lineSpace - 1) << "the line space lies above the first line";
    EXPECT_LE(ink.top(), g.lineSpace + g.glyphCell / 2);
    // The last ink lies less than two line heights above the page's end, so no more than a small
    // remainder is left blank.
    EXPECT_GT(ink.bottom(), g.pageBottom - 2 * g.baseLineHeight) << "the page is full";
    EXPECT_LE(ink.bottom(), g.pageBottom);
}

TEST_F(QtPage, LandscapeStartsAtTheRightEdgeAndRunsDown) {
    settings.Display = 2;
    QRect ink = InkBox(Paint(u"Quirel 閱讀器"));
    const layout::PageGeometry& g = layout.geometry();
    ASSERT_FALSE(ink.isEmpty());
    // The geometry keeps its page terms while the page is turned: a distance y down the page is
    // measured here as pageBottom - y across the screen, and textArea.left becomes the top margin.
    EXPECT_LE(ink.right(), g.pageBottom - g.lineSpace + 1) << "one line inside the right edge";
    EXPECT_GE(ink.left(), g.pageBottom - g.lineSpace - g.baseLineHeight);
    EXPECT_GE(ink.top(), g.textArea.left - 1);
    EXPECT_GT(ink.height(), ink.width()) << "the line runs down the screen";
}

TEST_F(QtPage, VerticalWritingStacksIdeographsInTheRightmostColumn) {
    settings.Display = 1;
    QRect ink = InkBox(Paint(u"閱讀器閱讀器"));
    const layout::PageGeometry& g = layout.geometry();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), g.textArea.bottom - g.baseLineHeight - 1);
    EXPECT_LE(ink.right(), g.textArea.bottom);
    // Five advances separate the first ideograph's cell from the sixth's; the sixth is not counted
    // in full because glyphs leave blank space inside their cells.
    EXPECT_GE(ink.height(), 5 * g.wideAdvance) << "six ideographs, one under the other";
}

TEST_F(QtPage, TheBackBufferFollowsTheDevicePixelRatio) {
    // Ideographs, and Latin words whose letters are placed one by one.
    for (const std::u16string& text : {kIdeographs, std::u16string(u"Wide words, even spaces.")}) {
        QImage single = Paint(text);
        QImage doubled = Paint(text, 2);
        EXPECT_EQ(doubled.size(), QSize(480, 588));
        EXPECT_EQ(doubled.devicePixelRatio(), 2);
        QRect a = InkBox(single);
        QRect b = InkBox(doubled);
        ASSERT_FALSE(a.isEmpty());
        EXPECT_NEAR(b.left(), 2 * a.left(), 3);
        EXPECT_NEAR(b.top(), 2 * a.top(), 3);
        // Column r at ratio 1 covers 2r and 2r + 1 at ratio 2, so the right edge gets one pixel
        // more slack than the left.
        EXPECT_NEAR(b.right(), 2 * a.right(), 4);
    }
}

TEST_F(QtPage, GlyphsShapedForEarlierPagesDrawTheSamePage) {
    const std::u16string page = u"Quirel 閱讀器, a reader. 第一章，打開一本書。" + kIdeographs;
    // Painted with the fixture's own cache, which is still empty in this test.
    QImage fresh = Paint(page);
    platform::qt::GlyphCache primed;
    // This page shares some glyphs with the tested one but places them elsewhere, so a cached
    // glyph that kept its old position would show.
    Paint(kIdeographs + u"Quirel, reader", 1, primed);
    EXPECT_EQ(Paint(page, 1, primed), fresh);
    // By now the cache also holds what the page's own first painting added.
    EXPECT_EQ(Paint(page, 1, primed), fresh);
}

class QtCanvasPrimitives : public ::testing::Test {
protected:
    QtCanvasPrimitives() : image(40, 40, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::white);
    }
    int DarkCount(QRect area) const {
        int count = 0;
        // QRect's right() and bottom() belong to the rectangle, hence the inclusive bounds.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    }
    QImage image;
};

TEST_F(QtCanvasPrimitives, LinesStopBeforeTheirEndPoint) {
    {
        QtCanvas canvas(image);
        canvas.DrawLine(10, 5, 20, 5, 0);   // 10..19
        canvas.DrawLine(20, 8, 10, 8, 0);   // 20 down to 11
        canvas.DrawLine(30, 10, 30, 15, 0); // 10..14
    }
    EXPECT_EQ(DarkCount(QRect(0, 5, 40, 1)), 10);
    EXPECT_EQ(qGray(image.pixel(20, 5)), 255);
    EXPECT_EQ(qGray(image.pixel(10, 8)), 255);
    // A line drawn backwards keeps its start at 20 and leaves out its end at 10, so it covers
    // other pixels than the same line drawn forwards, which would be 10..19.
    EXPECT_EQ(qGray(image.pixel(20, 8)), 0);
    EXPECT_EQ(DarkCount(QRect(30, 0, 1, 40)), 5);
    EXPECT_EQ(qGray(image.pixel(30, 15)), 255);
}

TEST_F(QtCanvasPrimitives, InvertingTwiceRestores) {
    {
        QtCanvas canvas(image);
        // Red is the low byte of the colour. The square's corner from 5 to 9 falls inside the area
        // inverted below, so both white and red are tested.
        canvas.FillRect({5, 5, 15, 15}, 0x000000FF);
    }
    QImage before = image.copy();
    {
        QtCanvas canvas(image);
        canvas.InvertRect({0, 0, 10, 10});
        canvas.InvertRect({0, 0, 10, 10});
    }
    EXPECT_EQ(image, before);
    {
        QtCanvas canvas(image);
        canvas.InvertRect({0, 0, 10, 10});
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(6, 6), qRgb(0, 255, 255)) << "red inverted is cyan";
}

TEST_F(QtCanvasPrimitives, RotatedTextRunsDownLeftOfItsOrigin) {
    {
        QtCanvas canvas(image);
        canvas.SelectFont({"Tahoma", -14, true});
        canvas.SetTextColor(0);
        // The third font field turns the text, so the origin is its upper right corner: ink stays
        // at or left of x = 30 and runs down from y = 2.
        canvas.DrawText(30, 2, u"ABC");
    }
    QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 30);
    EXPECT_GE(ink.top(), 2);
    EXPECT_GT(ink.height(), ink.width());
}

}  // namespace

// Which columns (rows, for a rotated font) hold ink.
std::vector<bool> InkAlong(const QImage& image, bool rotated) {
    std::vector<bool> ink(rotated ? image.height() : image.width(), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink[rotated ? y : x] = true;
    return ink;
}

TEST_F(QtCanvasPrimitives, SpacedTextPutsEachGlyphWhereItIsTold) {
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "rotated" : "upright");
        // Both rounds use the same image, so the first round's ink has to go.
        image.fill(Qt::white);
        {
            QtCanvas canvas(image);
            canvas.SelectFont({"Tahoma", -14, rotated});
            canvas.SetTextColor(0);
            // Two narrow letters 20 pixels apart: blank between them, whatever the font's
            // own advance.
            const std::int32_t advances[] = {20, 8};
            // Turned text lies left of its origin, so it starts near the right edge. Along the
            // line both rounds start at 4, and the same ranges serve columns and rows.
            canvas.DrawSpacedText(rotated ? 38 : 4, 4, u"ll", advances);
        }
        const std::vector<bool> ink = InkAlong(image, rotated);
        // Looks at from up to, but not including, to.
        auto inked = [&](int from, int to) { return std::find(ink.begin() + from, ink.begin() + to, true) != ink.begin() + to; };
        EXPECT_TRUE(inked(4, 12));
        // The first letter starts at 4 and the second at 4 + 20 = 24, so 13 to 22 must be blank.
        EXPECT_FALSE(inked(13, 23));
        EXPECT_TRUE(inked(24, 34));
    }
}

// A text is shaped as a part of the paragraph it is drawn for: in one from the right a
// number's full stop stands to its left and a bracket is mirrored, as in the whole line.
TEST_F(QtCanvasPrimitives, TextOfAParagraphFromTheRightIsOrderedAndMirroredAsThere) {
    auto draw = [&](std::u16string_view text, bool rightToLeft) {
        image.fill(Qt::white);
        {
            QtCanvas canvas(image);
            canvas.SelectFont({"Tahoma", -14, false});
            canvas.SetTextColor(0);
            canvas.SetTextDirection(rightToLeft);
            canvas.DrawText(4, 4, text);
        }
        return image.copy();
    };
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {{u"8.", u".8"}, {u"(", u")"}};
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        const QImage fromTheRight = draw(text, true);
        EXPECT_EQ(fromTheRight, draw(shown, false));
        EXPECT_NE(fromTheRight, draw(text, false));
    }
}
