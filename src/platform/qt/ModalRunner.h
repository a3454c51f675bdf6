#pragma once
// Every modal dialog, message box and popup menu of the program runs through RunModal or
// RunPopup, so that a test can answer it instead of a person.

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace platform::qt {

// Receives the dialog, set up and ready to show; returns the dialog's result as exec()
// would. It may inspect or fill the dialog's widgets and call done() on it.
using ModalHook = std::function<int(QDialog& dialog)>;
// Receives the popup menu, filled and ready to show; returns the action chosen, or null
// for a menu dismissed, as exec() would.
using PopupHook = std::function<QAction*(QMenu& menu)>;

int RunModal(QDialog& dialog);
// Installs `hook` for every later RunModal; an empty hook lets dialogs run for real again.
void SetModalHook(ModalHook hook);

// Shows `menu` at `globalPos` until a choice is made or the menu is dismissed.
QAction* RunPopup(QMenu& menu, const QPoint& globalPos);
// Installs `hook` for every later RunPopup; an empty hook lets menus run for real again.
void SetPopupHook(PopupHook hook);

}  // namespace platform::qt
