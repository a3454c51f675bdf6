/*
 * Makes a framed label clickable: a left release inside it emits clicked, while one dragged
 * outside does not.
 */
#include "app/PageBox.h"

#include <QMouseEvent>

namespace app {

PageBox::PageBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(40);
}

void PageBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace app
