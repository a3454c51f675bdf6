/*
 * Fills the shared list dialog with the book's notes, using the row number as the index into the
 * note list for places and deletions alike.
 */
#include "ui/CNoteListDlg.h"

#include <QListWidget>

#include "resources/AnnotationDialogTexts.h"
#include "resources/StringTable.h"

namespace ui {

using namespace resources;

CNoteListDlg::CNoteListDlg(QWidget* owner, annotations::BookNotes& notes, annotations::Place current)
    : AnnotationListDialog(owner, "noteListDialog", kNoteCaption, ":/icons/note.svg", current),
      notes_(notes), chapter_(current.chapter) {
    AddGoToButton(kNoteGoTo);
    AddLeaveButton(kNoteCancel);
    AddDeleteButton(kNoteDelete, kStrDeleteThisNote);
    // Cuts the links from item activation to this dialog, so a double click or Enter on an item
    // chooses no place.
    disconnect(list(), &QListWidget::itemActivated, this, nullptr);
    for (const annotations::NoteRecord& record : notes_.list().records) AddItem(record.name());
}

annotations::Place CNoteListDlg::PlaceOf(int row) const {
    const annotations::NoteRecord& record = notes_.list()[static_cast<std::size_t>(row)];
    return {record.chapter(), record.position()};
}

void CNoteListDlg::RemoveRecord(int row) {
    // Delete is given the chapter in view when the dialog opened, not the chapter of the note
    // being removed.
    notes_.Delete(static_cast<std::size_t>(row), chapter_);
    deleted_ = true;
}

}  // namespace ui
