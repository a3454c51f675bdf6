#pragma once
// A run of text as Qt lays it out for measuring and drawing: one line without a width, shaped
// as a part of a paragraph of a given direction, so that the glyphs drawn and the caret
// places found agree.

#include <QString>
#include <QTextLayout>
#include <string_view>

namespace platform::qt {

inline QString RunString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Lays the text of `layout` out as that line; the line is invalid for an empty text.
QTextLine LayOutRun(QTextLayout& layout, bool rightToLeft);

}  // namespace platform::qt
