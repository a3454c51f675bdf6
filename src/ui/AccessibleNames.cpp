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
// name; returns the first part that takes text, else the control.
QWidget* NameParts(QWidget& control, const QString& name) {
    control.setAccessibleName(name);
    QWidget* first = &control;
    QList<QWidget*> parts = control.findChildren<QWidget*>();
    parts.prepend(&control);
    for (QWidget* part : parts) {
        if (auto* list = qobject_cast<QComboBox*>(part)) list->view()->setAccessibleName(name);
        if (part == &control || !TakesText(*part) || !part->accessibleName().isEmpty()) continue;
        part->setAccessibleName(name);
        if (first == &control) first = part;
    }
    return first;
}

}  // namespace

void NameByLabel(QLabel& label, QWidget& control) {
    label.setBuddy(NameParts(control, LabelName(label.text())));
}

void NameAs(QWidget& control, const QString& name) { NameParts(control, name); }

}  // namespace ui
