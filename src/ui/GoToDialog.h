#pragma once
// Go To (dialog 177): a percentage of the book, proposed as where the reader is, with "To"
// and "Cancel".

#include <QDialog>

class QLineEdit;

namespace ui {

class GoToDialog : public QDialog {
    Q_OBJECT
public:
    // `proposed`: the percentage the field starts with, all selected.
    GoToDialog(QWidget* owner, int proposed);
    // Runs the dialog modally (through the program's modal seam).
    int Run();
    // The number in the field: 0 for an empty field, -1 for one too long for any percentage.
    long Value() const;
    QLineEdit* Field() const { return field_; }

private:
    QLineEdit* field_ = nullptr;
};

}  // namespace ui
