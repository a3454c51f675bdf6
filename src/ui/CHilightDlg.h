#pragma once
// Hilight Management: the book's highlights by their excerpts, with buttons to go to one,
// delete one or all, or cancel. Deletions go into the list at once; hilightsDeleted() tells
// the reader to repaint even when the dialog ends without a place.

#include "annotations/HilightList.h"
#include "ui/AnnotationListDialog.h"

class QPushButton;

namespace ui {

class CHilightDlg : public AnnotationListDialog {
    Q_OBJECT
public:
    // `hilights` is borrowed for the dialog's life; `current` is the chapter in view and the
    // start of the page on screen.
    CHilightDlg(QWidget* owner, annotations::HilightList& hilights, annotations::Place current);

    bool hilightsDeleted() const { return deleted_; }

protected:
    annotations::Place PlaceOf(int row) const override;
    void RemoveRecord(int row) override;
    void AfterRemoval() override;

private:
    void OnDeleteAll();
    void EnableDeleteAll();

    annotations::HilightList& hilights_;
    QPushButton* deleteAll_ = nullptr;
    bool deleted_ = false;
};

}  // namespace ui
