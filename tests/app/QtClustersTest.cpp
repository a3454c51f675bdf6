// The grapheme clusters of a run as Qt shapes it with this machine's fonts, against the ink
// the canvas draws for the same run: a click inside a run lands on the letter drawn there.
// The words are from Debian's message catalogues (gdk-pixbuf, Arabic and Hebrew).

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFontMetrics.h"

namespace {

const platform::FontChoice kFont{"Tahoma", -20, false};
constexpr int kLeft = 4;

class QtClusters : public ::testing::Test {
protected:
    QtClusters() : image(200, 40, QImage::Format_ARGB32_Premultiplied) {}

    void Draw(std::u16string_view text, bool rightToLeft) {
        image.fill(Qt::white);
        platform::qt::QtCanvas canvas(image);
        canvas.SelectFont(kFont);
        canvas.SetTextColor(0);
        canvas.SetTextDirection(rightToLeft);
        canvas.DrawText(kLeft, 4, text);
    }

    // The topmost row with ink between x = kLeft + from and kLeft + to; -1 for none.
    int InkTop(std::int32_t from, std::int32_t to) const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = kLeft + from; x < kLeft + to; ++x)
                if (qGray(image.pixel(x, y)) < 128) return y;
        return -1;
    }

    platform::qt::QtFontMetrics metrics;
    QImage image;
};

TEST_F(QtClusters, EachClusterHoldsTheInkOfItsLetterInTheOrderTheyAreShown) {
    struct Case {
        const char* name;
        std::u16string text;
        bool rightToLeft;
        bool fromTheRight;  // the clusters follow one another leftwards
    };
    const Case cases[] = {
        {"an Arabic word, its letters joined", u"قناة", true, true},
        {"a Hebrew word", u"לוח", true, true},
        {"a Latin word in a paragraph from the right", u"PNG", true, false},
        {"a Latin word", u"PNG", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t width = metrics.TextExtent(kFont, c.text).width;
        const std::vector<platform::ClusterEdges> clusters = metrics.Clusters(kFont, c.text, c.rightToLeft);
        ASSERT_EQ(clusters.size(), c.text.size());
        EXPECT_EQ(clusters.back().end, c.text.size());
        EXPECT_NEAR(clusters.front().leading, c.fromTheRight ? width : 0, 1);
        EXPECT_NEAR(clusters.back().trailing, c.fromTheRight ? 0 : width, 1);
        Draw(c.text, c.rightToLeft);
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            SCOPED_TRACE(i);
            const platform::ClusterEdges& cluster = clusters[i];
            EXPECT_EQ(cluster.trailing < cluster.leading, c.fromTheRight);
            if (i > 0) {
                EXPECT_EQ(cluster.leading, clusters[i - 1].trailing);
            }
            EXPECT_GE(InkTop(std::min(cluster.leading, cluster.trailing),
                             std::max(cluster.leading, cluster.trailing)), 0) << "no ink";
        }
    }
}

// "8." in a line from the right is shown ".8": the digit's cluster is the right one, and its
// ink rises above the full stop's.
TEST_F(QtClusters, ANumbersFullStopInALineFromTheRightIsTheLeftCluster) {
    const std::vector<platform::ClusterEdges> clusters = metrics.Clusters(kFont, u"8.", true);
    ASSERT_EQ(clusters.size(), 2u);
    const std::int32_t digitLeft = std::min(clusters[0].leading, clusters[0].trailing);
    const std::int32_t stopRight = std::max(clusters[1].leading, clusters[1].trailing);
    EXPECT_LE(stopRight, digitLeft);
    Draw(u"8.", true);
    const int digitTop = InkTop(digitLeft, std::max(clusters[0].leading, clusters[0].trailing));
    const int stopTop = InkTop(std::min(clusters[1].leading, clusters[1].trailing), stopRight);
    ASSERT_GE(digitTop, 0);
    ASSERT_GE(stopTop, 0);
    EXPECT_LT(digitTop + 5, stopTop);
}

}  // namespace
