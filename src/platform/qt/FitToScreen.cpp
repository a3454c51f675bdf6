#include "platform/qt/FitToScreen.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::qt {

void FitToScreen(QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The size it will show at: its own when it was given one, else the one it asks for.
    const QSize wanted = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    const QSize fitted = wanted.boundedTo(area.size());
    if (fitted != wanted) window.resize(fitted);
    QRect frame = window.geometry();
    if (!area.contains(frame)) {
        frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
        frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
        window.move(frame.topLeft());
    }
}

}  // namespace platform::qt
