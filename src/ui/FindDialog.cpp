#include "ui/FindDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/ModalRunner.h"
#include "resources/FindDialogTexts.h"
#include "ui/AccessibleNames.h"
#include "ui/DialogLook.h"
#include "ui/QtText.h"
#include "ui/UiText.h"

namespace ui {

FindDialog::FindDialog(QWidget* owner, const search::FindRequest& request) : QDialog(owner) {
    setObjectName("findDialog");
    setWindowTitle(UiText(resources::kFindTitle));
    ApplyDialogLook(*this);

    text_ = new QComboBox(this);
    text_->setObjectName("findText");
    text_->setEditable(true);

    text_->setInsertPolicy(QComboBox::NoInsert);
    text_->lineEdit()->setMaxLength(kMaxText);
    for (const std::u16string& entry : request.history) text_->addItem(FromUtf16(entry));
    text_->setEditText(FromUtf16(request.text));
    text_->lineEdit()->selectAll();

    downwards_ = new QRadioButton(UiText(resources::kFindDownwards), this);
    downwards_->setObjectName("downwards");
    upwards_ = new QRadioButton(UiText(resources::kFindUpwards), this);
    upwards_->setObjectName("upwards");
    (request.downwards ? downwards_ : upwards_)->setChecked(true);

    auto* find = new QPushButton(UiText(resources::kFindAccept), this);
    find->setObjectName("findButton");
    find->setDefault(true);
    auto* cancel = new QPushButton(UiText(resources::kFindCancel), this);
    cancel->setObjectName("cancelButton");
    connect(find, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* directions = new QHBoxLayout;
    directions->addWidget(downwards_);
    directions->addWidget(upwards_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(cancel);
    auto* what = new QLabel(UiText(resources::kFindWhat), this);
    NameByLabel(*what, *text_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(what);
    layout->addWidget(text_);
    layout->addLayout(directions);
    layout->addLayout(buttons);
    text_->setFocus();
}

bool FindDialog::Run(search::FindRequest& request) {
    if (platform::qt::RunModal(*this) != QDialog::Accepted) return false;
    request.text = text_->currentText().left(kMaxText).toStdU16String();
    // Two radio buttons with one parent exclude each other, so this one tells the direction alone.
    request.downwards = downwards_->isChecked();
    return true;
}

bool RunFindDialog(QWidget* owner, search::FindRequest& request) {
    FindDialog dialog(owner, request);
    return dialog.Run(request);
}

}  // namespace ui
