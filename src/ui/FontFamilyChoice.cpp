/*
 * Finds the list entry for a font name, trying the name itself before the family that stands in
 * for it.
 */
#include "ui/FontFamilyChoice.h"

#include <QFont>
#include <QFontInfo>

namespace ui {

QString DrawnFamily(const QString& fontName) { return QFontInfo(QFont(fontName)).family(); }

int PickFontFamily(const QStringList& families, const QString& fontName,
                   const QString& drawnFamily) {
    if (families.isEmpty()) return -1;
    // A match for the name wins even when the drawn family is listed before it.
    for (const QString& wanted : {fontName, drawnFamily}) {
        for (int i = 0; i < families.size(); ++i) {
            if (families[i].compare(wanted, Qt::CaseInsensitive) == 0) return i;
        }
    }
    return 0;
}

}  // namespace ui
