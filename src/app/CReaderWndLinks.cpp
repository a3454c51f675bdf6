// The main window's link navigation: following a tapped link, and Last Link and Return
// over the book's link history.

#include <QAction>

#include "app/CReaderWnd.h"
#include "navigation/FindNameTag.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

namespace app {

using namespace resources;

bool CReaderWnd::ShowChapter(std::uint32_t chapter) {
    if (!doc_.isPackaged || !doc_.LoadChapter(chapter)) return false;
    find_.TextReplaced();
    Relayout(0);
    readingOffset_ = 0;
    ShowPage();
    return true;
}

bool CReaderWnd::GoToNameTag(char16_t tag) {
    const std::span<char16_t> text = Text();
    const auto offset = navigation::FindNameTag({text.data(), text.size()}, tag);
    if (!offset) return false;
    ShowOffset(*offset);
    return true;
}

// The kind of link is the tapped token's own, so a tap follows the link it was on whatever
// the layout read last.
void CReaderWnd::FollowLink() {
    selectedText_.clear();
    const annotations::Place from{doc_.currentChapter, CurrentPageStart()};
    const std::int32_t target = pen_.downLinkState() - 1;
    const bool followed = pen_.downLinkToChapter()
                              ? ShowChapter(static_cast<std::uint32_t>(target))
                              : GoToNameTag(static_cast<char16_t>(target));
    if (!followed) {
        pen_.HideSelection();
        platform::ShowMessage(kStrLinkNotFound, platform::MessageIcon::Information);
        return;
    }
    linkHistory_.Push(from.position, from.chapter);
    UpdateLinkCommands();
}

void CReaderWnd::OnLastLink() {
    if (!bookLoaded_) return;
    const auto popped = linkHistory_.Pop();
    if (!popped) return;
    returnPoint_ = {doc_.currentChapter, CurrentPageStart()};
    returnOpen_ = true;
    UpdateLinkCommands();
    GoToPlace({popped->chapter(), popped->position()});
}

void CReaderWnd::OnReturn() {
    if (!bookLoaded_ || !returnOpen_) return;
    linkHistory_.RePush();
    returnOpen_ = false;
    UpdateLinkCommands();
    GoToPlace(returnPoint_);
}

void CReaderWnd::LoadLinkHistory(const std::vector<annotations::LinkRecord>& saved) {
    linkHistory_.Clear();
    for (const annotations::LinkRecord& entry : saved) linkHistory_.Append(entry);
    returnOpen_ = false;
    UpdateLinkCommands();
}

void CReaderWnd::UpdateLinkCommands() {
    for (QAction* action : ActionsFor(kCmdLastLink)) action->setEnabled(linkHistory_.Count() != 0);
    for (QAction* action : ActionsFor(kCmdReturn)) action->setEnabled(returnOpen_);
}

}  // namespace app
