#include "ui/DialogLook.h"

#include <QDialog>
#include <QPalette>

#include "platform/qt/QtCanvas.h"

namespace ui {

void ApplyDialogLook(QDialog& dialog) {
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, platform::qt::ToQColor(kDialogBackground));
    palette.setColor(QPalette::Button, platform::qt::ToQColor(kDialogButton));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

}  // namespace ui
