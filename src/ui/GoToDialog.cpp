/*
 * Asks for a percentage in a modal dialog whose field lets the user type digits only. Run tells
 * whether the dialog was accepted, and Value then reads the number from the field, which still
 * holds it after the dialog has closed.
 */
#include "ui/GoToDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/qt/ModalRunner.h"
#include "resources/StringTable.h"
#include "ui/DialogLook.h"

namespace ui {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

GoToDialog::GoToDialog(QWidget* owner, int proposed) : QDialog(owner) {
    setObjectName("goToDialog");
    setWindowTitle(Text(resources::kGoToTitle));
    ApplyDialogLook(*this);

    field_ = new QLineEdit(QString::number(proposed), this);
    field_->setObjectName("percentField");
    field_->setAlignment(Qt::AlignCenter);
    // Lets an empty field through as well, since the star also matches no digits; Value reads that
    // as 0.
    field_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field_));
    field_->selectAll();
    field_->setFocus();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text(resources::kGoToAccept), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(Text(resources::kGoToCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(Text(resources::kGoToLabel), field_);
    layout->addRow(buttons);
}

int GoToDialog::Run() { return platform::qt::RunModal(*this); }

long GoToDialog::Value() const {
    const QString text = field_->text();
    if (text.isEmpty()) return 0;
    bool ok = false;
    // For typed digits the conversion fails just when the number does not fit a long, as with
    // twenty nines. A number above 100 that fits is returned as it is, so 250 gives 250.
    const long value = text.toLong(&ok);
    return ok ? value : -1;
}

}  // namespace ui
