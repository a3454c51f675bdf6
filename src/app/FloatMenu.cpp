/*
 * Builds a popup menu from the resource table, keeping each command's id in its action, and turns
 * the user's pick back into that id. Whether a command is enabled is asked once, at construction.
 */
#include "app/FloatMenu.h"

#include <QAction>

#include "platform/qt/ModalRunner.h"
#include "resources/MenuTable.h"
#include "ui/UiText.h"

namespace app {

FloatMenu::FloatMenu(QWidget* parent, const std::function<bool(int command)>& enabled)
    : menu_(parent) {
    menu_.setObjectName("floatMenu");
    for (const resources::MenuItem& item : resources::FloatMenu()) {
        if (item.kind == resources::MenuItem::Separator) {
            menu_.addSeparator();
            continue;
        }
        QAction* action = menu_.addAction(ui::UiText(item.text));
        action->setData(item.command);
        action->setEnabled(enabled(item.command));
    }
}

int FloatMenu::Choose(const QPoint& globalPos) {
    QAction* chosen = platform::qt::RunPopup(menu_, globalPos);
    // As 0 means no choice, no command may use it as its id.
    return chosen && chosen->isEnabled() ? chosen->data().toInt() : 0;
}

}  // namespace app
