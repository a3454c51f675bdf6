#pragma once
// The look every full-screen dialog of the reader shares: it covers the main window, its
// background and static texts are 0x00DED3C6, its buttons 0x00EFEFE7.

class QDialog;
class QWidget;

namespace ui {

void ApplyDialogLook(QDialog& dialog, QWidget* owner);

}  // namespace ui
