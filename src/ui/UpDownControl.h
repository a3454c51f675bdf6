#pragma once
// A horizontal spinner: a left arrow that steps down and a right arrow that steps up,
// within a range. It keeps its own position; the number box beside it only shows it.

#include <QWidget>

class QToolButton;

namespace ui {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    UpDownControl(int minimum, int maximum, QWidget* parent);

    // Clamped into the range; no signal.
    void SetPosition(int position);
    int Position() const { return position_; }
    QToolButton* DownButton() const { return down_; }
    QToolButton* UpButton() const { return up_; }

signals:
    // After each step the user takes; a step past either end takes none.
    void stepped(int position);

private:
    void Step(int delta);

    int minimum_;
    int maximum_;
    int position_;
    QToolButton* down_ = nullptr;
    QToolButton* up_ = nullptr;
};

}  // namespace ui
