#pragma once
// The look every dialog of the reader shares: a grey-blue background (COLORREF 0x00DED3C6)
// behind the dialog and its static texts, a lighter grey (0x00EFEFE7) for buttons.

class QWidget;

namespace ui {

// The dialog background; with an `owner`, the dialog also covers the owner window, as the
// handheld's full-screen dialogs did.
void ApplyDialogLook(QWidget& widget, QWidget* owner = nullptr);
// The button face.
void ApplyButtonLook(QWidget& widget);

}  // namespace ui
