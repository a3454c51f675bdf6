/*
 * Looks texts up through Qt's translators, with string-table entries resolved to a context and
 * source first.
 */
#include "ui/UiText.h"

#include <QCoreApplication>

#include "resources/StringTable.h"

namespace ui {

QString UiText(const resources::Text& text) {
    if (text.source.empty()) return {};
    // The length is not passed on, so the source must end in a null character.
    return QCoreApplication::translate(text.context, text.source.data());
}

QString UiString(int stringId) { return UiText(resources::LoadText(stringId)); }

QStringList UiStringList(int stringId) {
    const QString list = UiString(stringId);
    // Splitting an empty string would give one empty item, not an empty list.
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
}

std::string TranslateForCore(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace ui
