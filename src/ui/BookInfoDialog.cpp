/*
 * Lays out label and value pairs as a form of read-only line edits above an OK button, and runs it
 * modally.
 */
#include "ui/BookInfoDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/ModalRunner.h"
#include "resources/DesktopTexts.h"
#include "ui/QtText.h"

namespace ui {

BookInfoDialog::BookInfoDialog(QWidget* owner, const InfoRows& rows) : QDialog(owner) {
    setObjectName("bookInfoDialog");
    setWindowTitle(FromUtf8(resources::kTextBookInformation));
    auto* fields = new QFormLayout;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Read only but selectable, so that a title, a path or an ISBN can be copied.
        auto* field = new QLineEdit(rows[i].second, this);
        field->setObjectName(QStringLiteral("bookInfoField%1").arg(i));
        field->setReadOnly(true);
        // Giving the field its text leaves the cursor at the end, so a long path would show its
        // tail; position 0 shows its beginning.
        field->setCursorPosition(0);
        // Only the first 60 characters count towards the minimum width: a 200-character path asks
        // for no more room than its first 60 and scrolls inside the field.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(rows[i].second.left(60)) + 16);
        fields->addRow(rows[i].first, field);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

int BookInfoDialog::Run() { return platform::qt::RunModal(*this); }

}  // namespace ui
