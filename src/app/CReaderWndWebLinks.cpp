// The main window's web links: a chapter book's link out of the book goes to the desktop's
// browser, which alone opens it, and only once the user has seen the address and agreed.

#include <QDesktopServices>
#include <QUrl>

#include "app/CReaderWnd.h"
#include "formats/EpubPath.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

namespace app {

bool CReaderWnd::FollowWebLink(std::uint32_t target) {
    const std::optional<std::string> address = session_.WebAddress(target);
    if (!address) return false;
    if (!formats::IsWebAddress(*address)) return true;
    const std::string question =
        std::string(resources::LoadString(resources::kStrOpenWebAddress)) + "\n\n" + *address;
    if (platform::ShowMessageText(question, platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes)
        QDesktopServices::openUrl(QUrl(QString::fromStdString(*address), QUrl::StrictMode));
    return true;
}

}  // namespace app
