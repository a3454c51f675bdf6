#pragma once
// About Quirel: the program's icon, its version line and its picture, and an OK button.

#include <QDialog>

namespace ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);
    // Runs the dialog modally (through the program's modal seam).
    int Run();
};

}  // namespace ui
