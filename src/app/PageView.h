#pragma once
// The reading screen's page: a back buffer that follows the device pixel ratio, painted
// through the platform canvas by whoever the window sets as the painter, then copied to
// the screen. The page is painted anew only when it changed; in between, what is drawn
// over it (the inverted selection) stays on screen.

#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/AheadPages.h"
#include "platform/Canvas.h"
#include "platform/qt/BackBuffer.h"
#include "platform/qt/GlyphCache.h"

namespace app {

class PageReading;

class PageView : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(platform::Canvas& canvas)>;

    // Paints the page `step` pages after the current one (0: the current page) exactly as
    // the painter will once it is current, with no other effect; false when there is none.
    using AheadPainter = std::function<bool(platform::Canvas& canvas, int step)>;

    explicit PageView(QWidget* parent = nullptr);
    void SetPainter(Painter painter) { painter_ = std::move(painter); }
    // With one, the next page is painted while the reader reads, and a page turned to
    // that was painted ahead (or just left) is shown without painting it again.
    void SetAheadPainter(AheadPainter painter) { aheadPainter_ = std::move(painter); }
    // What assistive technology reads of the page (borrowed; null: an empty page).
    void SetReading(PageReading* reading) { reading_ = reading; }
    PageReading* reading() const { return reading_; }

    // The page changed: it is painted anew before it is next shown or drawn over.
    void Repaint();
    // Brings the back buffer up to date with the page; true when it had to be painted anew.
    bool EnsurePainted();
    // Draws over the page as it is on screen, then shows the result.
    void DrawOver(const Painter& draw);
    // The page as it is on screen, in device pixels.
    const QImage& Shown();

signals:
    // After every paint; the main window's deferred first open listens for the first one.
    void painted();
    // The back buffer holds the page anew, without whatever was drawn over it.
    void repainted();
    // The page area's size settled after a change (resizes arriving together count once).
    void resized();
    // The pen (the left mouse button) in logical pixels of the page.
    void penDown(int x, int y);
    void penMove(int x, int y);
    void penUp(int x, int y);
    // Whole notches of the wheel: positive turned towards the reader, to read on.
    void wheelNotches(int notches);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The current page from a page painted ahead, when one matches; true when it did.
    bool TakeAhead(QImage& image);
    void PaintAhead();

    Painter painter_;
    AheadPainter aheadPainter_;
    PageReading* reading_ = nullptr;
    AheadPages ahead_;
    QTimer aheadTimer_;
    std::uint64_t shownFingerprint_ = 0;
    bool shownClean_ = false;  // the buffer holds the page of shownFingerprint_ and nothing over it
    platform::qt::BackBuffer buffer_;
    platform::qt::GlyphCache glyphs_;
    QTimer resizeSettle_;
    bool dirty_ = true;
    QSize paintedSize_;  // of the image painted last, in device pixels
    qreal paintedRatio_ = 0;
    int wheelRemainder_ = 0;  // eighths of a degree short of a notch
};

}  // namespace app
