// Timing a paint must not stop it: a view's viewport is painted by a filter its scroll area
// put there, which the timing filter, installed later and so run first, has to let through.

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "app/PaintTiming.h"
#include "platform/PhaseTimer.h"

namespace {

class CountingTree : public QTreeWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        QTreeWidget::paintEvent(event);
    }
};

TEST(PaintTiming, AnArmedPaintOfAViewportStillPaintsTheView) {
    // Each test runs in a process of its own, so the setting is read here first.
    ::setenv("QUIREL_TIMING", "1", 1);
    ASSERT_TRUE(platform::PhaseTimingOn());
    CountingTree tree;
    app::PaintTiming timing(tree.viewport());
    tree.resize(200, 100);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.viewport()->repaint();
    const int unarmed = tree.paints;
    ASSERT_GT(unarmed, 0);
    timing.Arm("select-book", platform::MonotonicNanoseconds());
    tree.viewport()->repaint();
    EXPECT_EQ(tree.paints, unarmed + 1);
}

}  // namespace
