#pragma once
// Answers the settings sheet the way a user would: on the Advanced page, a check box set
// and the sheet accepted. Other dialogs are rejected.

#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>

#include "ui/SettingsSheet.h"

namespace testing_support {

inline int SetAdvancedCheckBox(QDialog& dialog, const char* box, bool on) {
    auto* sheet = qobject_cast<ui::SettingsSheet*>(&dialog);
    if (!sheet) return int(QDialog::Rejected);
    auto* pages = sheet->findChild<QTabWidget*>("settingsPages");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->objectName() == "advancedPage") pages->setCurrentIndex(i);
    sheet->findChild<QCheckBox*>(box)->setChecked(on);
    return int(QDialog::Accepted);
}

}  // namespace testing_support
