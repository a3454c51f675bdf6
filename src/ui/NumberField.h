#pragma once
// A number box with a horizontal spinner just right of it. Each spinner step writes the
// spinner's position into the box; what is typed into the box is only read by whoever asks.

#include <QWidget>
#include <cstdint>

class QLineEdit;

namespace ui {

class UpDownControl;

class NumberField : public QWidget {
    Q_OBJECT
public:
    NumberField(int minimum, int maximum, QWidget* parent);

    // The box shows `value`; the spinner stands at it, clamped into its range.
    void Show(std::uint32_t value);
    QLineEdit* Box() const { return box_; }
    UpDownControl* Spinner() const { return spinner_; }
    QSize sizeHint() const override;

signals:
    void stepped(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* box_ = nullptr;
    UpDownControl* spinner_ = nullptr;
};

}  // namespace ui
