#include "app/DeleteToTrash.h"

#include "platform/Services.h"
#include "platform/qt/Trash.h"
#include "resources/DesktopTexts.h"
#include "resources/StringTable.h"
#include "ui/UiText.h"

namespace app {

bool AskDeleteToTrash() {
    const QString question =
        ui::UiString(resources::kStrDeleteThisBook) + "\n\n" + ui::UiText(resources::kTextDeleteToTrash);
    return platform::ShowMessageText(question.toStdString(), platform::MessageIcon::Question,
                                     platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

bool MoveBookToTrash(const std::string& book, const std::vector<std::string>& sideFiles) {
    if (!platform::qt::MoveToTrash(book)) {
        platform::ShowMessageText(ui::UiText(resources::kTextTrashFailed).toStdString(),
                                  platform::MessageIcon::Error);
        return false;
    }
    for (const std::string& side : sideFiles) platform::qt::MoveToTrash(side);
    return true;
}

}  // namespace app
