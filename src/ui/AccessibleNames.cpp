#include "ui/AccessibleNames.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QRegularExpression>

namespace ui {

QString LabelName(const QString& labelText) {
    QString name = labelText;
    // "&Encode:" and "Encode(&E):" both read "Encode".
    name.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    name.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    name = name.trimmed();
    while (name.endsWith(u':') || name.endsWith(u'\uFF1A')) name.chop(1);
    return name.trimmed();
}

namespace {

bool TakesText(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget);
}

// The parts of `control` that take text, and the list a combo box drops down, carry its
// name too.
void NameParts(QWidget& control, const QString& name) {
    control.setAccessibleName(name);
    QList<QWidget*> parts = control.findChildren<QWidget*>();
    parts.prepend(&control);
    for (QWidget* part : parts) {
        if (auto* list = qobject_cast<QComboBox*>(part)) list->view()->setAccessibleName(name);
        if (part != &control && TakesText(*part) && part->accessibleName().isEmpty())
            part->setAccessibleName(name);
    }
}

// The part of a field made of parts that takes the keyboard: its first that takes text.
void FocusFirstPart(QWidget& control) {
    if (TakesText(control) || control.focusProxy()) return;
    for (QWidget* part : control.findChildren<QWidget*>()) {
        if (!TakesText(*part)) continue;
        control.setFocusProxy(part);
        return;
    }
}

}  // namespace

// Qt finds the label of a control among the control's siblings, so the buddy is the
// control itself, whose focus goes on to the part that takes text.
void NameByLabel(QLabel& label, QWidget& control) {
    NameParts(control, LabelName(label.text()));
    FocusFirstPart(control);
    label.setBuddy(&control);
}

}  // namespace ui
