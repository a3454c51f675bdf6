#include "ui/DialogLook.h"

#include <QPalette>
#include <QWidget>

namespace ui {
namespace {

const QColor kDialogColor(198, 211, 222);
const QColor kButtonColor(231, 239, 239);

void Paint(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

void ApplyDialogLook(QWidget& widget) { Paint(widget, QPalette::Window, kDialogColor); }

void ApplyButtonLook(QWidget& widget) {
    Paint(widget, QPalette::Button, kButtonColor);
    Paint(widget, QPalette::Window, kButtonColor);
}

}  // namespace ui
