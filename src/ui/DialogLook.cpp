/*
 * Gives widgets the shared dialog and button colours by changing their palettes.
 */
#include "ui/DialogLook.h"

#include <QPalette>
#include <QWidget>
#include <cstdint>

#include "platform/qt/QtCanvas.h"

namespace ui {
namespace {

constexpr std::uint32_t kBackground = 0x00DED3C6;
constexpr std::uint32_t kButtonFace = 0x00EFEFE7;

void Paint(QWidget& widget, QPalette::ColorRole role, std::uint32_t color) {
    // Works on a copy of the widget's own palette, so the other roles keep their colours.
    QPalette palette = widget.palette();
    palette.setColor(role, platform::qt::ToQColor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace

void ApplyDialogLook(QWidget& widget) {
    Paint(widget, QPalette::Window, kBackground);
    Paint(widget, QPalette::Button, kButtonFace);
}

void ApplyButtonLook(QWidget& widget) {
    Paint(widget, QPalette::Button, kButtonFace);
    // Window is set too, since a plain widget's automatic background uses that role by default.
    Paint(widget, QPalette::Window, kButtonFace);
}

}  // namespace ui
