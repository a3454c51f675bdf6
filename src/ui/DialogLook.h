#pragma once
// The look every dialog of the reader shares: a grey-blue background behind the dialog and
// its static texts, a lighter grey for buttons.

class QWidget;

namespace ui {

// The dialog background, COLORREF 0x00DED3C6.
void ApplyDialogLook(QWidget& widget);
// The button face, COLORREF 0x00EFEFE7.
void ApplyButtonLook(QWidget& widget);

}  // namespace ui
