/*
 * Lays a text box and a spinner side by side and copies each spinner step into the box. Data flows
 * that way only: typing in the box does not move the spinner.
 */
#include "ui/NumberField.h"

#include <QLineEdit>
#include <QResizeEvent>

#include "ui/UpDownControl.h"

namespace ui {
namespace {

constexpr int kSpinnerWidth = 23;
// The spinner covers the box's right border, as a spinner attached to its box does.
constexpr int kOverlap = 1;
constexpr int kBoxWidth = 48;

}  // namespace

NumberField::NumberField(int minimum, int maximum, QWidget* parent) : QWidget(parent) {
    box_ = new QLineEdit(this);
    box_->setObjectName("box");
    spinner_ = new UpDownControl(minimum, maximum, this);
    spinner_->setObjectName("spinner");
    // Must be above the box, or the pixel where the two overlap would show the box's border.
    spinner_->raise();
    connect(spinner_, &UpDownControl::stepped, this, [this](int position) {
        // The box is written first, so whoever receives the signal already finds the new number in
        // it.
        box_->setText(QString::number(position));
        emit stepped(position);
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NumberField::Show(std::uint32_t value) {
    box_->setText(QString::number(value));
    // A plain cast of 3000000000 would turn negative and land on the minimum; capped first, it
    // lands on the maximum.
    spinner_->SetPosition(value > static_cast<std::uint32_t>(INT32_MAX) ? INT32_MAX
                                                                        : static_cast<int>(value));
}

QSize NumberField::sizeHint() const {
    return {kBoxWidth + kSpinnerWidth - kOverlap, box_->sizeHint().height()};
}

void NumberField::resizeEvent(QResizeEvent* event) {
    const int height = event->size().height();
    // At the hinted width of 70 the box takes 0 to 48 and the spinner starts at 47.
    const int boxRight = event->size().width() - kSpinnerWidth + kOverlap;
    box_->setGeometry(0, 0, boxRight, height);
    spinner_->setGeometry(boxRight - kOverlap, 0, kSpinnerWidth, height);
}

}  // namespace ui
