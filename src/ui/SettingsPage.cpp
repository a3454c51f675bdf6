#include "ui/SettingsPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "ui/AccessibleNames.h"
#include "ui/UiText.h"

namespace ui {

void SettingsPage::Activate() {
    // A second fill would overwrite what the user has changed on the page since the first.
    if (shown_) return;
    shown_ = true;
    Fill();
}

void SettingsPage::ReadBackIfShown() {
    if (shown_) ReadBack();
}

QLabel* SettingsPage::Label(const resources::Text& text) { return new QLabel(UiText(text), this); }

QLabel* SettingsPage::Label(const resources::Text& text, QWidget* control) {
    QLabel* label = Label(text);
    NameByLabel(*label, *control);
    return label;
}

void SettingsPage::FillList(QComboBox& list, int stringId, std::uint32_t index) {
    list.clear();
    list.addItems(UiStringList(stringId));
    // With three items, index 2 selects the last one and index 3 gives -1, no selection.
    list.setCurrentIndex(index < static_cast<std::uint32_t>(list.count()) ? static_cast<int>(index)
                                                                         : -1);
}

void SettingsPage::ReadIndex(const QComboBox& list, std::uint32_t& value) {
    // A stored value outside the list selects nothing; it is kept rather than replaced
    // by "no selection".
    if (list.currentIndex() >= 0) value = static_cast<std::uint32_t>(list.currentIndex());
}

void SettingsPage::ReadCheck(const QAbstractButton& box, std::uint32_t& value) {
    value = box.isChecked() ? 1 : 0;
}

}  // namespace ui
