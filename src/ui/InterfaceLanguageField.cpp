/*
 * Offers the interface languages in a drop-down and keeps each one's code in the item data, so
 * that a stored setting and the visible name never have to be compared. The constructor fills the
 * list, after which a setting can be shown and the choice read back as a code.
 */
#include "ui/InterfaceLanguageField.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "resources/DialogTexts.h"
#include "settings/InterfaceLanguage.h"
#include "ui/UiText.h"

namespace ui {

InterfaceLanguageField::InterfaceLanguageField(QWidget* parent) : QWidget(parent) {
    list_ = new QComboBox(this);
    list_->setObjectName("interfaceLanguage");
    list_->addItem(UiText(resources::kTextSystemLanguage), QString());
    // Both views are passed with their sizes, so neither has to end in a null character.
    for (const settings::InterfaceLanguageChoice& choice : settings::kInterfaceLanguages) {
        list_->addItem(QString::fromUtf8(choice.name.data(), static_cast<qsizetype>(choice.name.size())),
                       QString::fromLatin1(choice.code.data(), static_cast<qsizetype>(choice.code.size())));
    }
    auto* hint = new QLabel(UiText(resources::kTextLanguageNextStart), this);
    hint->setObjectName("interfaceLanguageHint");
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    layout->addWidget(hint);
}

void InterfaceLanguageField::Show(const std::string& setting) {
    const std::string_view known = settings::KnownInterfaceLanguage(setting);
    // findData gives -1 for a code that no item carries, and row 0, the system's language, is
    // selected then.
    const int index = list_->findData(QString::fromLatin1(known.data(), static_cast<qsizetype>(known.size())));
    list_->setCurrentIndex(index >= 0 ? index : 0);
}

std::string InterfaceLanguageField::Chosen() const {
    return list_->currentData().toString().toStdString();
}

}  // namespace ui
