#pragma once
// The float menu over a pen selection (menu 131), shown where the pen was lifted.

#include <QMenu>
#include <QPoint>
#include <functional>

namespace app {

class FloatMenu {
public:
    // `enabled` says which commands can be chosen now.
    FloatMenu(QWidget* parent, const std::function<bool(int command)>& enabled);

    // The command chosen, or 0 when the menu was dismissed. Runs through the modal seam.
    int Choose(const QPoint& globalPos);

private:
    QMenu menu_;
};

}  // namespace app
