#pragma once
// The colours every dialog of the reader shows: its background and static texts on one
// grey, its buttons on a lighter one.

class QDialog;

namespace ui {

inline constexpr unsigned kDialogBackground = 0x00DED3C6;  // COLORREF
inline constexpr unsigned kDialogButton = 0x00EFEFE7;

void ApplyDialogLook(QDialog& dialog);

}  // namespace ui
