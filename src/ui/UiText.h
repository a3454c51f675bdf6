#pragma once
// The program's texts as the user reads them: looked up in the interface's language (the
// translators installed at start), the English source when there is none.

#include <QString>
#include <QStringList>
#include <string>

#include "resources/Text.h"

namespace ui {

QString UiText(const resources::Text& text);
// String-table text `stringId`.
QString UiString(int stringId);
// String-table list `stringId` (40015, 40016, 40046), split after it is translated.
QStringList UiStringList(int stringId);
// The same lookup for the core, which takes UTF-8 (platform::Services::translate).
std::string TranslateForCore(const char* context, const char* source);

}  // namespace ui
