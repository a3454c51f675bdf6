#include "ui/CBookmarkDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "annotations/NameField.h"
#include "resources/AnnotationDialogTexts.h"
#include "ui/UiText.h"
#include "resources/StringTable.h"

namespace ui {

using namespace resources;

CBookmarkDlg::CBookmarkDlg(QWidget* owner, annotations::BookmarkList& bookmarks,
                           const annotations::BookmarkProposal& proposal, bool addAllowed)
    : AnnotationListDialog(owner, "bookmarkDialog", kBookmarkCaption, ":/icons/bookmark.svg", proposal.place),
      bookmarks_(bookmarks), proposed_(proposal.place) {
    nameBox_ = new QLineEdit(QString::fromUtf16(proposal.name.data(), static_cast<qsizetype>(proposal.name.size())), this);
    nameBox_->setObjectName("nameBox");
    nameBox_->setAccessibleName(UiText(kBookmarkName));
    nameBox_->setMaxLength(static_cast<int>(annotations::kMaxNameUnits));
    layout_->insertWidget(0, nameBox_);
    QPushButton* add = AddButton("add", kBookmarkAdd);
    add->setEnabled(addAllowed);
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(nameBox_, &QLineEdit::returnPressed, add, &QPushButton::click);
    AddDeleteButton(kBookmarkDelete, kStrDeleteThisBookmark);
    AddGoToButton(kBookmarkGoTo);
    AddLeaveButton(kBookmarkLeave);
    for (const annotations::BookmarkRecord& record : bookmarks_.records) AddItem(record.name());
    nameBox_->setFocus();
}

annotations::Place CBookmarkDlg::PlaceOf(int row) const {
    const annotations::BookmarkRecord& record = bookmarks_[static_cast<std::size_t>(row)];
    return {record.chapter(), record.position()};
}

void CBookmarkDlg::RemoveRecord(int row) { bookmarks_.RemoveAt(static_cast<std::size_t>(row)); }

void CBookmarkDlg::OnAdd() {
    const std::u16string typed = nameBox_->text().toStdU16String();
    const std::u16string name = annotations::CutName(typed);
    if (name.empty()) return;
    // The place is the one proposed when the dialog opened, whatever row is selected. The signal
    // comes last, so that a listener finds the new record already in the list.
    bookmarks_.Add(name, proposed_.chapter, proposed_.position);
    AddItem(name);
    emit listChanged();
}

}  // namespace ui
