#pragma once
// The Bookmark dialog: the book's bookmarks, a name box holding the proposed name, and
// buttons to add a bookmark at the proposed place (with the name in the box), delete one,
// go to one, or leave. Additions and deletions go into the list at once and stay whether
// or not the dialog ends with a place.

#include "annotations/BookmarkList.h"
#include "annotations/BookmarkProposal.h"
#include "ui/AnnotationListDialog.h"

class QLineEdit;
class QPushButton;

namespace ui {

class CBookmarkDlg : public AnnotationListDialog {
    Q_OBJECT
public:
    // `bookmarks` is borrowed for the dialog's life.
    CBookmarkDlg(QWidget* owner, annotations::BookmarkList& bookmarks,
                 const annotations::BookmarkProposal& proposal, bool addAllowed = true);

    QLineEdit* nameBox() const { return nameBox_; }

protected:
    annotations::Place PlaceOf(int row) const override;
    void RemoveRecord(int row) override;

private:
    void OnAdd();

    annotations::BookmarkList& bookmarks_;
    annotations::Place proposed_;
    QLineEdit* nameBox_ = nullptr;
};

}  // namespace ui
