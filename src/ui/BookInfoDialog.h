#pragma once
// Book Information: the nine fields of a packaged book's information block under their
// labels, read only, and an OK button.

#include <QDialog>

#include "formats/BookInfo.h"

namespace ui {

class BookInfoDialog : public QDialog {
    Q_OBJECT
public:
    BookInfoDialog(QWidget* owner, const formats::BookInfoValues& values);
    // Runs the dialog modally (through the program's modal seam).
    int Run();
};

}  // namespace ui
