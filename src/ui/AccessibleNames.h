#pragma once
// Names for assistive technology, where a control shows no text of its own to be named by.

#include <QString>

class QLabel;
class QWidget;

namespace ui {

// The label's text without its mnemonic marker and closing colon.
QString LabelName(const QString& labelText);

// `label` becomes the buddy of `control` (Alt and its mnemonic reach the control) and names
// it; in a control made of parts (a number box with its arrows, a list with its Browse
// button), the parts that take text are named so too, and the first of them takes the
// control's focus.
void NameByLabel(QLabel& label, QWidget& control);

}  // namespace ui
