#include "platform/qt/ModalRunner.h"

#include <QDialog>

namespace platform::qt {
namespace {

ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

}  // namespace

int RunModal(QDialog& dialog) {
    if (ModalHook& hook = Hook()) return hook(dialog);
    return dialog.exec();
}

void SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

}  // namespace platform::qt
