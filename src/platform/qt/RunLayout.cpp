#include "platform/qt/RunLayout.h"

#include <QTextOption>

namespace platform::qt {

QTextLine LayOutRun(QTextLayout& layout, bool rightToLeft) {
    QTextOption option = layout.textOption();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

}  // namespace platform::qt
