// The main window's link navigation: following a tapped link, and Last Link and Return
// over the book's link history.

#include <QAction>

#include "app/CReaderWnd.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace app {

using namespace resources;

bool CReaderWnd::ShowChapter(std::uint32_t chapter) {
    if (!session_.LoadChapter(chapter)) return false;
    ShowPage();
    return true;
}

// The kind of link is the tapped token's own, so a tap follows the link it was on whatever
// the layout read last.
void CReaderWnd::FollowLink() { FollowLinkOf(pen_.downLinkState(), pen_.downLinkToChapter()); }

void CReaderWnd::FollowLinkOf(std::int32_t linkState, bool toChapter) {
    selectedText_.clear();
    const std::int32_t target = linkState - 1;
    // A web link leaves the page where it is: nothing to come back from.
    if (toChapter && FollowWebLink(static_cast<std::uint32_t>(target))) {
        pen_.HideSelection();
        return;
    }
    if (!session_.FollowLink(toChapter, static_cast<std::uint32_t>(target))) {
        pen_.HideSelection();
        if (session_.ChangedOnDisk()) return;  // the book is opened again, and says why
        resources::ShowMessage(kStrLinkNotFound, platform::MessageIcon::Information);
        return;
    }
    ShowPage();
    UpdateLinkCommands();
}

void CReaderWnd::OnLastLink() {
    if (!session_.LastLink()) return;
    UpdateLinkCommands();
    ShowPage();
}

void CReaderWnd::OnReturn() {
    if (!session_.Return()) return;
    UpdateLinkCommands();
    ShowPage();
}

void CReaderWnd::UpdateLinkCommands() {
    for (QAction* action : ActionsFor(kCmdLastLink)) action->setEnabled(session_.CanLastLink());
    for (QAction* action : ActionsFor(kCmdReturn)) action->setEnabled(session_.CanReturn());
}

}  // namespace app
