#include "ui/UpDownControl.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

#include "resources/DialogTexts.h"
#include "ui/UiText.h"

namespace ui {
namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // A held arrow keeps sending clicks, so it goes on stepping.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // With their size hints ignored, the two arrows share whatever width the control is given.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

}  // namespace

UpDownControl::UpDownControl(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), position_(minimum) {
    down_ = MakeArrow(Qt::LeftArrow, this);
    down_->setObjectName("down");
    up_ = MakeArrow(Qt::RightArrow, this);
    up_->setObjectName("up");
    down_->setAccessibleName(UiText(resources::kTextDecrease));
    up_->setAccessibleName(UiText(resources::kTextIncrease));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(down_);
    layout->addWidget(up_);
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
}

void UpDownControl::SetPosition(int position) {
    // Needs a minimum no greater than the maximum, as std::clamp does.
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDownControl::Step(int delta) {
    // With a maximum of 10, a step up from 10 is clamped back to 10 and ends without a signal.
    int next = std::clamp(position_ + delta, minimum_, maximum_);
    if (next == position_) return;
    position_ = next;
    emit stepped(position_);
}

}  // namespace ui
