#include "platform/qt/ModalRunner.h"

#include <QDialog>
#include <QMenu>

#include "platform/qt/FitToScreen.h"

namespace platform::qt {
namespace {

ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

PopupHook& Popup() {
    static PopupHook hook;
    return hook;
}

}  // namespace

int RunModal(QDialog& dialog) {
    FitToScreen(dialog);
    if (ModalHook& hook = Hook()) return hook(dialog);
    return dialog.exec();
}

void SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

QAction* RunPopup(QMenu& menu, const QPoint& globalPos) {
    if (PopupHook& hook = Popup()) return hook(menu);
    return menu.exec(globalPos);
}

void SetPopupHook(PopupHook hook) { Popup() = std::move(hook); }

}  // namespace platform::qt
