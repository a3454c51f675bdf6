#include "app/PageView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <optional>

#include "app/PageAccessible.h"
#include "platform/PhaseTimer.h"
#include "platform/qt/QtCanvas.h"
#include "view/FingerprintCanvas.h"

namespace app {
namespace {

constexpr int kNotch = 120;  // eighths of a degree in one notch of a common wheel

}  // namespace

PageView::PageView(QWidget* parent) : QWidget(parent) {
    PageAccessible::Install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A window dragged to a new size sends many resizes; the page is laid out once for them.
    resizeSettle_.setSingleShot(true);
    resizeSettle_.setInterval(40);
    connect(&resizeSettle_, &QTimer::timeout, this, &PageView::resized);
    // Once the events waiting have been handled, so that painting ahead never delays them.
    aheadTimer_.setSingleShot(true);
    aheadTimer_.setInterval(0);
    connect(&aheadTimer_, &QTimer::timeout, this, &PageView::PaintAhead);
}

namespace {

// Runs the painter on a canvas that yields a fingerprint, so pages can be compared before a real
// paint; nullopt means no painter or no such page.
std::optional<std::uint64_t> Fingerprint(const PageView::AheadPainter& painter, int step) {
    if (!painter) return std::nullopt;
    view::FingerprintCanvas canvas;
    if (!painter(canvas, step)) return std::nullopt;
    return canvas.fingerprint();
}

}  // namespace

bool PageView::TakeAhead(QImage& image) {
    const std::optional<std::uint64_t> wanted = Fingerprint(aheadPainter_, 0);
    if (!wanted) return false;
    // Take needs the state of the page being left, so the two members change only afterwards. They
    // are set even when nothing was taken, because EnsurePainted then paints the wanted page into
    // the same image.
    const bool taken = ahead_.Take(image, *wanted, shownClean_, shownFingerprint_);
    shownFingerprint_ = *wanted;
    shownClean_ = true;
    return taken;
}

void PageView::PaintAhead() {
    QImage& shown = buffer_.image();
    // A dirty buffer will be painted soon, and that paint starts the timer again.
    if (dirty_ || shown.isNull()) return;
    const std::optional<std::uint64_t> next = Fingerprint(aheadPainter_, 1);
    if (!next || ahead_.Holds(*next, shown)) return;
    platform::qt::QtCanvas canvas(ahead_.Place(shown, *next), glyphs_);
    aheadPainter_(canvas, 1);
}

// Only marks the page, so several calls before the next paint cost one painting.
void PageView::Repaint() {
    dirty_ = true;
    update();
}

bool PageView::EnsurePainted() {
    QImage& image = buffer_.Prepare(size(), devicePixelRatioF());
    if (!dirty_ && image.size() == paintedSize_ && image.devicePixelRatio() == paintedRatio_)
        return false;
    // Cleared before repainted is emitted, so that a slot calling DrawOver does not set off
    // another painting.
    dirty_ = false;
    // A new size is a new image, which holds no page yet.
    shownClean_ = shownClean_ && image.size() == paintedSize_ &&
                  image.devicePixelRatio() == paintedRatio_;
    // Updated after the comparisons above, which need the previous size and ratio.
    paintedSize_ = image.size();
    paintedRatio_ = image.devicePixelRatio();
    if (!painter_) {
        image.fill(Qt::white);
        shownClean_ = false;
        return true;
    }
    platform::PhaseTimer timer("paint");
    if (!TakeAhead(image)) {
        platform::qt::QtCanvas canvas(image, glyphs_);
        painter_(canvas);
    }
    emit repainted();
    if (aheadPainter_) aheadTimer_.start();
    return true;
}

void PageView::DrawOver(const Painter& draw) {
    EnsurePainted();
    // With something drawn over it, the image must no longer pass for the plain page.
    shownClean_ = false;
    {
        platform::qt::QtCanvas canvas(buffer_.image(), glyphs_);
        draw(canvas);
    }
    update();
}

const QImage& PageView::Shown() {
    EnsurePainted();
    return buffer_.image();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, Shown());
    emit painted();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each resize restarts the 40 ms wait, so resized comes once they pause.
    resizeSettle_.start();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    emit penDown(at.x(), at.y());
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the held buttons are tested.
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    emit penMove(at.x(), at.y());
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    emit penUp(at.x(), at.y());
}

void PageView::wheelEvent(QWheelEvent* event) {
    // Fine-grained wheels and touchpads send parts of a notch; they add up to whole ones.
    wheelRemainder_ += event->angleDelta().y();
    // Division rounds towards zero, so both directions work alike: 150 gives one notch and leaves
    // 30, and -150 gives -1 and leaves -30.
    const int notches = wheelRemainder_ / kNotch;
    wheelRemainder_ -= notches * kNotch;
    event->accept();
    // Qt counts turning away from the user as positive, so the sign is flipped for reading on.
    if (notches != 0) emit wheelNotches(-notches);
}

}  // namespace app
