#include "ui/BookInfoDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/ModalRunner.h"
#include "resources/StringTable.h"
#include "ui/QtText.h"
#include "ui/UiText.h"

namespace ui {

BookInfoDialog::BookInfoDialog(QWidget* owner, const formats::BookInfoValues& values)
    : QDialog(owner) {
    setObjectName("bookInfoDialog");
    setWindowTitle(UiText(resources::kBookInfoTitle));
    auto* fields = new QFormLayout;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Read only but selectable, so that a title or an ISBN can be copied.
        auto* field = new QLineEdit(FromUtf16(values[i]), this);
        field->setObjectName(QStringLiteral("bookInfoField%1").arg(i));
        field->setReadOnly(true);
        fields->addRow(UiString(resources::kBookInfoLabels[i]), field);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

int BookInfoDialog::Run() { return platform::qt::RunModal(*this); }

}  // namespace ui
