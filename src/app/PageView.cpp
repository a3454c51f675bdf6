#include "app/PageView.h"

#include <QPainter>

#include "platform/qt/QtCanvas.h"

namespace app {

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A window dragged to a new size sends many resizes; the page is laid out once for them.
    resizeSettle_.setSingleShot(true);
    resizeSettle_.setInterval(40);
    connect(&resizeSettle_, &QTimer::timeout, this, &PageView::resized);
}

void PageView::paintEvent(QPaintEvent*) {
    QImage& image = buffer_.Prepare(size(), devicePixelRatioF());
    if (painter_) {
        platform::qt::QtCanvas canvas(image, glyphs_);
        painter_(canvas);
    } else {
        image.fill(Qt::white);
    }
    QPainter(this).drawImage(0, 0, image);
    emit painted();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    resizeSettle_.start();
}

}  // namespace app
