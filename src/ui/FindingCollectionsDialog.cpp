/*
 * Searches a text for a string, lists each hit with its line and returns the offset of the one
 * picked. OnFind has the borrowed Collection search, FillList rebuilds the list from it, and
 * OnChosen turns the picked row back into an offset, stores it in chosen_ and accepts the dialog.
 * Rows, lines and hits share one order, and that is what links a row to its offset. Since the
 * collection belongs to the caller, its results outlast the dialog.
 */
#include "ui/FindingCollectionsDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/WaitCursor.h"
#include "platform/qt/ModalRunner.h"
#include "resources/FindDialogTexts.h"
#include "search/NotFoundMessage.h"
#include "ui/DialogLook.h"
#include "ui/QtText.h"

namespace ui {

FindingCollectionsDialog::FindingCollectionsDialog(QWidget* owner, search::Collection& collection,
                                                   std::span<const char16_t> text, HitLabel hitLabel)
    : QDialog(owner), collection_(collection), text_(text), label_(std::move(hitLabel)) {
    setObjectName("findingCollectionsDialog");
    setWindowTitle(FromUtf8(resources::kCollectionsTitle));
    ApplyDialogLook(*this);

    auto* label = new QLabel(FromUtf8(resources::kCollectionsLabel), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName("collectText");
    edit_->setMaxLength(static_cast<int>(search::kMaxCollectText));
    edit_->setText(FromUtf16(collection_.text()));
    auto* find = new QPushButton(FromUtf8(resources::kCollectionsFind), this);
    find->setObjectName("collectFind");
    // Enter in the edit box searches rather than closing the dialog.
    find->setDefault(true);
    list_ = new QListWidget(this);
    list_->setObjectName("collectList");
    // The title bar's OK of the handheld closes without a choice.
    auto* close = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Keeps OK from acting as the default button when it has the focus, which would take Enter
    // away from Find.
    close->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    connect(close, &QDialogButtonBox::accepted, this, &QDialog::reject);
    connect(find, &QPushButton::clicked, this, &FindingCollectionsDialog::OnFind);
    // A click or Enter chooses; moving through the list with the keys does not.
    connect(list_, &QListWidget::itemClicked, this, &FindingCollectionsDialog::OnChosen);
    connect(list_, &QListWidget::itemActivated, this, &FindingCollectionsDialog::OnChosen);

    auto* search = new QHBoxLayout;
    search->addWidget(label);
    search->addWidget(edit_, 1);
    search->addWidget(find);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(list_, 1);
    layout->addWidget(close);
    FillList();
    edit_->setFocus();
}

std::optional<std::uint32_t> FindingCollectionsDialog::Run() {
    if (platform::qt::RunModal(*this) != QDialog::Accepted) return std::nullopt;
    return chosen_;
}

void FindingCollectionsDialog::OnFind() {
    search::CollectOutcome outcome;
    {
        // The inner block ends the wait cursor's life before the list is rebuilt or a message
        // appears.
        WaitCursor wait;
        outcome = collection_.Collect(text_, edit_->text().toStdU16String());
    }
    if (outcome == search::CollectOutcome::EmptyText) {
        edit_->setFocus();
        return;
    }
    // Refilled even when nothing was found, so the rows keep matching the collection that OnChosen
    // asks.
    FillList();
    if (outcome == search::CollectOutcome::NotFound) search::ReportNotFound(collection_.text());
}

void FindingCollectionsDialog::OnChosen(QListWidgetItem* item) {
    chosen_ = collection_.HitAt(static_cast<std::size_t>(list_->row(item)));
    // A row without a hit leaves the dialog open.
    if (chosen_) accept();
}

void FindingCollectionsDialog::FillList() {
    list_->clear();
    const std::vector<std::u16string> lines = collection_.Lines(text_);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The hit at i belongs to the line at i. A label such as "Chapter 3" is set before the
        // line with two spaces between; without a label function the line stands alone.
        const std::u16string label = label_ ? label_(collection_.hits()[i]) + u"  " : u"";
        list_->addItem(FromUtf16(label + lines[i]));
    }
}

std::optional<std::uint32_t> RunFindingCollectionsDialog(
    QWidget* owner, search::Collection& collection, std::span<const char16_t> text,
    FindingCollectionsDialog::HitLabel label) {
    FindingCollectionsDialog dialog(owner, collection, text, std::move(label));
    return dialog.Run();
}

}  // namespace ui
