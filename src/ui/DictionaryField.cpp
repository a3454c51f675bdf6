/*
 * Lets the user name a dictionary program by typing a path, picking an installed one from the list
 * or browsing for a file. Each way ends up as the edit text of the combo box, which Show sets and
 * Program reads back, trimmed.
 */
#include "ui/DictionaryField.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/qt/ModalRunner.h"
#include "resources/DialogTexts.h"
#include "ui/UiText.h"

namespace ui {

DictionaryField::DictionaryField(QWidget* parent)
    : QWidget(parent), box_(new QComboBox(this)), browse_(new QPushButton(UiText(resources::kTextBrowseProgram), this)) {
    box_->setObjectName("dictionary");
    box_->setEditable(true);
    // Return in the field adds no entry, so the list stays what Show put there.
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box_->setMinimumContentsLength(24);
    browse_->setObjectName("browseDictionary");
    browse_->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_, 1);
    layout->addWidget(browse_);
    connect(browse_, &QPushButton::clicked, this, &DictionaryField::Browse);
}

void DictionaryField::Show(const std::string& current, const std::vector<std::string>& installed) {
    box_->clear();
    for (const std::string& program : installed) box_->addItem(QString::fromStdString(program));
    // Set last, since adding the first item to an empty combo box makes that item's text current.
    box_->setEditText(QString::fromStdString(current));
}

std::string DictionaryField::Program() const { return box_->currentText().trimmed().toStdString(); }

void DictionaryField::Browse() {
    QFileDialog dialog(this, UiText(resources::kTextChooseDictionary));
    dialog.setObjectName("dictionaryDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QFileInfo current(box_->currentText().trimmed());
    // Text such as /opt/dict/run opens the dialog in /opt/dict; an empty field or a bare name
    // opens it in /usr/bin.
    dialog.setDirectory(current.isAbsolute() ? current.absolutePath() : QStringLiteral("/usr/bin"));
    if (platform::qt::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    box_->setEditText(dialog.selectedFiles().first());
}

}  // namespace ui
