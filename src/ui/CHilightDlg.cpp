/*
 * Fills the shared list dialog with the book's highlights and adds a button that removes them all.
 * A single deletion goes through RemoveRecord, while OnDeleteAll empties the view and the list
 * itself; AfterRemoval then sets the deleted flag and brings the button up to date.
 */
#include "ui/CHilightDlg.h"

#include <QPushButton>

#include "platform/Services.h"
#include "resources/AnnotationDialogTexts.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace ui {

using namespace resources;

CHilightDlg::CHilightDlg(QWidget* owner, annotations::HilightList& hilights, annotations::Place current)
    : AnnotationListDialog(owner, "hilightDialog", kHilightCaption, ":/icons/hilight.svg", current),
      hilights_(hilights) {
    AddGoToButton(kHilightGoTo);
    AddLeaveButton(kHilightCancel);
    AddDeleteButton(kHilightDelete, kStrDeleteThisHilight);
    deleteAll_ = AddButton("deleteAll", kHilightDeleteAll);
    connect(deleteAll_, &QPushButton::clicked, this, [this] { OnDeleteAll(); });
    for (const annotations::HilightRecord& record : hilights_.records) AddItem(record.name());
    // Needs deleteAll_ to exist already. A book without highlights starts with the button
    // disabled.
    EnableDeleteAll();
}

annotations::Place CHilightDlg::PlaceOf(int row) const {
    const annotations::HilightRecord& record = hilights_[static_cast<std::size_t>(row)];
    return {record.chapter(), record.start()};
}

void CHilightDlg::RemoveRecord(int row) { hilights_.RemoveAt(static_cast<std::size_t>(row)); }

void CHilightDlg::AfterRemoval() {
    // Stays set for the rest of the dialog's life, even if the user then cancels.
    deleted_ = true;
    EnableDeleteAll();
}

void CHilightDlg::EnableDeleteAll() { deleteAll_->setEnabled(!hilights_.empty()); }

void CHilightDlg::OnDeleteAll() {
    auto answer = resources::ShowMessage(kStrDeleteAllHilight, platform::MessageIcon::Question,
                                        platform::MessageButtons::YesNo);
    if (answer != platform::MessageAnswer::Yes) return;
    // The view is emptied before the records, so that no row is left whose index has no record
    // behind it.
    ClearItems();
    hilights_.RemoveAll();
    AfterRemoval();
    emit listChanged();
}

}  // namespace ui
