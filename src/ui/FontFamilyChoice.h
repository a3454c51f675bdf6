#pragma once
// Which of the system's font families the "Font Type:" list selects for FontName.

#include <QString>
#include <QStringList>

namespace ui {

// The family the text of `fontName` is actually drawn with: the name itself when the
// system has it, else the system's substitute for it.
QString DrawnFamily(const QString& fontName);

// The index in `families` of the entry equal to `fontName` without regard to case; else
// of the entry equal to `drawnFamily`; else 0. -1 when there are no families.
// The default name and any family removed since are drawn with the substitute, so the list
// shows the font the text is in, not whichever family happens to be listed first.
int PickFontFamily(const QStringList& families, const QString& fontName,
                   const QString& drawnFamily);

}  // namespace ui
