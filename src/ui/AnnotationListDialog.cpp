#include "ui/AnnotationListDialog.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Services.h"
#include "platform/qt/ModalRunner.h"
#include "resources/ShowMessage.h"
#include "ui/DialogLook.h"
#include "ui/UiText.h"

namespace ui {
AnnotationListDialog::AnnotationListDialog(QWidget* owner, const char* objectName,
                                           const resources::Text& caption, const char* iconPath,
                                           annotations::Place preset)
    : QDialog(owner), iconPath_(iconPath), chosen_(preset) {
    setObjectName(objectName);
    setWindowTitle(UiText(caption));
    layout_ = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("list");
    list_->setAccessibleName(UiText(caption));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setIconSize(QSize(16, 16));
    layout_->addWidget(list_);
    buttons_ = new QHBoxLayout;
    layout_->addLayout(buttons_);
    // The title bar's OK of the handheld: it leaves without moving.
    auto* done = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    done->setObjectName("done");
    done->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    connect(done, &QDialogButtonBox::accepted, this, &QDialog::reject);
    layout_->addWidget(done);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { Choose(list_->row(item)); });
    ApplyDialogLook(*this);
}

int AnnotationListDialog::Run() { return platform::qt::RunModal(*this); }

void AnnotationListDialog::AddItem(std::u16string_view name) {
    auto* item = new QListWidgetItem(QIcon(QString::fromStdString(iconPath_)),
                                     QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())));
    list_->addItem(item);
}

QPushButton* AnnotationListDialog::AddButton(const char* objectName, const resources::Text& text) {
    auto* button = new QPushButton(UiText(text), this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    buttons_->addWidget(button);
    return button;
}

QPushButton* AnnotationListDialog::AddGoToButton(const resources::Text& text) {
    QPushButton* button = AddButton("goTo", text);
    connect(button, &QPushButton::clicked, this, [this] { OnGoTo(); });
    return button;
}

QPushButton* AnnotationListDialog::AddDeleteButton(const resources::Text& text, int question) {
    delete_ = AddButton("delete", text);
    delete_->setEnabled(false);
    deleteQuestion_ = question;
    connect(delete_, &QPushButton::clicked, this, [this] { OnDelete(); });
    return delete_;
}

QPushButton* AnnotationListDialog::AddLeaveButton(const resources::Text& text) {
    QPushButton* button = AddButton("leave", text);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

// Only a tap on an item changes the selection: one beside the items, which clears it in
// the list view, gives it back.
void AnnotationListDialog::OnSelectionChanged() {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    if (!items.isEmpty()) {
        selected_ = list_->row(items.front());
        if (delete_) delete_->setEnabled(true);
        return;
    }
    // After Deselect the row is -1, so a selection cleared by the code itself is not brought back.
    if (selected_ < 0 || selected_ >= list_->count()) return;
    // Without the blocker, selecting the item again would call this handler from within itself.
    QSignalBlocker blocker(list_);
    list_->item(selected_)->setSelected(true);
}

void AnnotationListDialog::OnGoTo() {
    // With no row selected, Go to closes the dialog as a plain leave.
    if (selected_ < 0) {
        reject();
        return;
    }
    Choose(selected_);
}

void AnnotationListDialog::Choose(int row) {
    if (row < 0 || row >= list_->count()) return;
    // The place is stored before accept, so it is ready when Run returns.
    chosen_ = PlaceOf(row);
    accept();
}

void AnnotationListDialog::OnDelete() {
    // The row is copied because Deselect resets `selected_` to -1 while the steps below still need
    // the number.
    const int row = selected_;
    if (row < 0 || row >= list_->count()) return;
    auto answer = resources::ShowMessage(deleteQuestion_, platform::MessageIcon::Question,
                                        platform::MessageButtons::YesNo);
    if (answer != platform::MessageAnswer::Yes) return;
    Deselect();
    {
        // Taking out the selected item can make the list select a neighbour. Blocking the signals
        // and clearing the selection keeps that row from becoming `selected_` unasked.
        QSignalBlocker blocker(list_);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete list_->takeItem(row);
        list_->clearSelection();
    }
    // Rows and records share their numbering, so both must lose the same index: once row 2 is
    // gone, the former row 3 is row 2 in both. The signal comes last, when list and records agree
    // again.
    RemoveRecord(row);
    AfterRemoval();
    emit listChanged();
}

void AnnotationListDialog::ClearItems() {
    // The remembered row would otherwise point into the old list once new items are added.
    Deselect();
    QSignalBlocker blocker(list_);
    list_->clear();
}

void AnnotationListDialog::Deselect() {
    selected_ = -1;
    if (delete_) delete_->setEnabled(false);
}

}  // namespace ui
