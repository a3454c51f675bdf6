#pragma once
// What the bookmark and highlight dialogs share: a list of names with an icon, a selection
// that only a tap on an item changes, a place chosen by a double click (or Enter) or by the
// go-to button, a delete button that asks first, and an OK button that leaves without
// moving. The dialog edits the list it is given and says so at each change (listChanged),
// so that the owner can keep it on disk at once; Run's result says whether the reader is
// to go to chosen().

#include <QDialog>
#include <string>
#include <string_view>

#include "annotations/Place.h"

class QBoxLayout;
class QListWidget;
class QPushButton;

namespace ui {

class AnnotationListDialog : public QDialog {
    Q_OBJECT
public:
    // Runs the dialog through the program's modal seam: QDialog::Accepted when a place was
    // chosen, else Rejected.
    int Run();
    // The chosen place after Accepted; the preset place otherwise.
    annotations::Place chosen() const { return chosen_; }

    QListWidget* list() const { return list_; }
    // The row last tapped, -1 for none.
    int selectedRow() const { return selected_; }

signals:
    // A record was added to the list or taken out of it.
    void listChanged();

protected:
    AnnotationListDialog(QWidget* owner, const char* objectName, std::string_view caption,
                         const char* iconPath, annotations::Place preset);

    // The place that choosing `row` goes to.
    virtual annotations::Place PlaceOf(int row) const = 0;
    // Takes the record of `row` out of the dialog's list, after the user said yes.
    virtual void RemoveRecord(int row) = 0;

    void AddItem(std::u16string_view name);
    // Buttons, placed in the row of buttons in the order of the calls.
    QPushButton* AddButton(const char* objectName, std::string_view text);
    QPushButton* AddGoToButton(std::string_view text);
    // Asks string `question` (Yes or No) before it removes the selected row.
    QPushButton* AddDeleteButton(std::string_view text, int question);
    QPushButton* AddLeaveButton(std::string_view text);
    QPushButton* deleteButton() const { return delete_; }
    // Takes every item out of the list view, leaving nothing selected.
    void ClearItems();
    // After a removal, whatever the reason.
    virtual void AfterRemoval() {}

    QBoxLayout* layout_ = nullptr;

private:
    void OnSelectionChanged();
    void OnGoTo();
    void OnDelete();
    void Choose(int row);
    void Deselect();

    QListWidget* list_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    QPushButton* delete_ = nullptr;
    std::string iconPath_;
    int deleteQuestion_ = 0;
    int selected_ = -1;
    annotations::Place chosen_;
};

}  // namespace ui
