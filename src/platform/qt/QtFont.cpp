#include "platform/qt/QtFont.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

namespace platform::qt {

QFont MakeQFont(const FontChoice& spec) {
    QFont font(QString::fromStdString(spec.name));
    if (spec.name == "monospace") font.setStyleHint(QFont::Monospace);
    if (spec.name == "sans-serif") font.setStyleHint(QFont::SansSerif);
    if (spec.name == "serif") font.setStyleHint(QFont::Serif);
    font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(spec.weight, 100, 900)));
    font.setItalic(spec.italic);
    int height = spec.height < 0 ? -spec.height : spec.height;
    font.setPixelSize(std::max(1, height));
    if (spec.height > 0) {
        int cell = QFontMetrics(font).height();
        if (cell > height)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(height) * height / cell))));
    }
    return font;
}

}  // namespace platform::qt
