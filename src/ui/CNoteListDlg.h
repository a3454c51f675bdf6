#pragma once
// Note Management: the book's notes by their titles, in list order, with buttons to go to
// one, delete one, or cancel. A double click does nothing of its own. Deletions go into the
// book at once; notesDeleted() tells the reader to repaint even when the dialog ends
// without a place.

#include "annotations/BookNotes.h"
#include "ui/AnnotationListDialog.h"

namespace ui {

class CNoteListDlg : public AnnotationListDialog {
    Q_OBJECT
public:
    // `notes` is borrowed for the dialog's life; `current` is the chapter in view and the
    // start of the page on screen.
    CNoteListDlg(QWidget* owner, annotations::BookNotes& notes, annotations::Place current);

    bool notesDeleted() const { return deleted_; }

protected:
    annotations::Place PlaceOf(int row) const override;
    void RemoveRecord(int row) override;

private:
    annotations::BookNotes& notes_;
    std::uint32_t chapter_;
    bool deleted_ = false;
};

}  // namespace ui
