#pragma once
// Every modal dialog and message box of the program runs through RunModal, so that a test
// can answer it instead of a person.

#include <functional>

class QDialog;

namespace platform::qt {

// Receives the dialog, set up and ready to show; returns the dialog's result as exec()
// would. It may inspect or fill the dialog's widgets and call done() on it.
using ModalHook = std::function<int(QDialog& dialog)>;

int RunModal(QDialog& dialog);
// Installs `hook` for every later RunModal; an empty hook lets dialogs run for real again.
void SetModalHook(ModalHook hook);

}  // namespace platform::qt
