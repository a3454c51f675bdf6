#include "ui/DialogLook.h"

#include <QColor>
#include <QDialog>
#include <QPalette>
#include <cstdint>

namespace ui {
namespace {

constexpr std::uint32_t kBackground = 0x00DED3C6;
constexpr std::uint32_t kButtonFace = 0x00EFEFE7;

QColor FromColorRef(std::uint32_t ref) {
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

}  // namespace

void ApplyDialogLook(QDialog& dialog, QWidget* owner) {
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, FromColorRef(kBackground));
    palette.setColor(QPalette::Button, FromColorRef(kButtonFace));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    if (owner) dialog.setGeometry(owner->geometry());
}

}  // namespace ui
