#pragma once
// The toolbar's page-number box: shows how far into the book the page is, and a click on
// it (or Space or Enter while it has the keyboard) asks where to go.

#include <QLabel>

namespace app {

class PageBox : public QLabel {
    Q_OBJECT
public:
    explicit PageBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace app
