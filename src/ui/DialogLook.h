#pragma once
// The look every dialog of the reader shares: a grey-blue background (COLORREF 0x00DED3C6)
// behind the dialog and its static texts, a lighter grey (0x00EFEFE7) for buttons.

class QWidget;

namespace ui {

// The dialog background. A dialog is sized to its content and centred over its owner when it
// is shown, as desktop dialogs are (not stretched over the owner as on the handheld).
void ApplyDialogLook(QWidget& widget);
// The button face.
void ApplyButtonLook(QWidget& widget);

}  // namespace ui
