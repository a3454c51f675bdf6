#include "ui/SettingsPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include "resources/StringTable.h"
#include "ui/UiText.h"

namespace ui {

void SettingsPage::Activate() {
    if (shown_) return;
    shown_ = true;
    Fill();
}

void SettingsPage::ReadBackIfShown() {
    if (shown_) ReadBack();
}

QLabel* SettingsPage::Label(std::string_view text) { return new QLabel(UiText(text), this); }

void SettingsPage::FillList(QComboBox& list, int stringId, std::uint32_t index) {
    list.clear();
    for (const std::string& item : resources::LoadStringList(stringId))
        list.addItem(QString::fromStdString(item));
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
