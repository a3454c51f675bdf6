#include "app/PageBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace app {

PageBox::PageBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(40);
    setFocusPolicy(Qt::TabFocus);
}

void PageBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PageBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() != Qt::NoModifier ||
        (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
        return QLabel::keyPressEvent(event);
    emit clicked();
}

}  // namespace app
