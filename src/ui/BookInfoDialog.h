#pragma once
// Book Information: what is known of the open book, a row a fact under its label, read
// only, and an OK button.

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

namespace ui {

// A label and its value, in the order shown.
using InfoRows = std::vector<std::pair<QString, QString>>;

class BookInfoDialog : public QDialog {
    Q_OBJECT
public:
    BookInfoDialog(QWidget* owner, const InfoRows& rows);
    // Runs the dialog modally (through the program's modal seam).
    int Run();
};

}  // namespace ui
