/*
 * Measures a string's advance width and its font's line height, rebuilding the metrics only when
 * the requested font differs from the last one.
 */
#include "platform/qt/QtFontMetrics.h"

#include <QString>

#include "platform/qt/QtFont.h"

namespace platform::qt {

Size QtFontMetrics::TextExtent(const FontChoice& font, std::u16string_view text) {
    if (!metrics_ || !(font == lastSpec_)) {
        metrics_.emplace(MakeQFont(font));
        lastSpec_ = font;
    }
    QString string = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics_->horizontalAdvance(string), metrics_->height()};
}

}  // namespace platform::qt
