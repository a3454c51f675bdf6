#include "ui/DialogLook.h"

#include <QDialog>
#include <QPalette>
#include <cstdint>

#include "platform/qt/QtCanvas.h"

namespace ui {
namespace {

constexpr std::uint32_t kBackground = 0x00DED3C6;
constexpr std::uint32_t kButtonFace = 0x00EFEFE7;

}  // namespace

void ApplyDialogLook(QDialog& dialog, QWidget* owner) {
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, platform::qt::ToQColor(kBackground));
    palette.setColor(QPalette::Button, platform::qt::ToQColor(kButtonFace));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    if (owner) dialog.setGeometry(owner->geometry());
}

}  // namespace ui
