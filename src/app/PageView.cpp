#include "app/PageView.h"

#include <QPainter>

#include "app/Colors.h"
#include "settings/ReaderSettings.h"

namespace app {

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::SetPlainText(const QString& text) {
    // Only what a window can hold: the layout engine will page through the rest.
    text_ = text.left(4000);
    update();
}

void PageView::paintEvent(QPaintEvent*) {
    const settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    QPainter painter(this);
    painter.fillRect(rect(), FromColorRef(s.BGCRef));
    if (!text_.isEmpty()) {
        painter.setPen(FromColorRef(s.FontCRef));
        painter.setFont(QFont(QString::fromStdString(s.FontName), 12));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::TextWordWrap, text_);
    }
    painter.end();
    emit painted();
}

}  // namespace app
