#include "ui/UiText.h"

#include <QCoreApplication>

#include "resources/StringTable.h"

namespace ui {

QString UiText(const resources::Text& text) {
    if (text.source.empty()) return {};
    return QCoreApplication::translate(text.context, text.source.data());
}

QString UiString(int stringId) { return UiText(resources::LoadText(stringId)); }

QStringList UiStringList(int stringId) {
    const QString list = UiString(stringId);
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
}

std::string TranslateForCore(const resources::Text& text) { return UiText(text).toStdString(); }

}  // namespace ui
