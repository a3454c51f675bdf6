/*
 * Paints a borrowed colour setting as a bordered rectangle and lets a left click change it through
 * a colour chooser. The two converters translate between the packed setting and QColor.
 */
#include "ui/ColorSwatch.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/ModalRunner.h"

namespace ui {

QColor FromColorRef(std::uint32_t ref) {
    // Red is in the lowest byte: 0x00DED3C6 gives red 0xC6 (198), green 0xD3 (211) and blue 0xDE
    // (222). The top byte is dropped.
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

std::uint32_t ToColorRef(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) |
           static_cast<std::uint32_t>(color.green()) << 8 |
           static_cast<std::uint32_t>(color.blue()) << 16;
}

ColorSwatch::ColorSwatch(std::uint32_t& color, QWidget* parent)
    : QWidget(parent), color_(color) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorSwatch::Choose() {
    // Qt's own chooser keeps the custom colours process-wide; a desktop's native one
    // would not show them.
    QColorDialog chooser(FromColorRef(color_), this);
    chooser.setObjectName("colorChooser");
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling leaves the setting untouched.
    if (platform::qt::RunModal(chooser) != QDialog::Accepted) return;
    color_ = ToColorRef(chooser.currentColor());
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), FromColorRef(color_));
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so a 48 by 20
    // swatch needs 47 by 19 to keep its right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the swatch opens nothing, so a press can still be taken back.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Choose();
}

}  // namespace ui
