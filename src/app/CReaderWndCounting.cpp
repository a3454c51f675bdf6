// The main window while a long book's pages are counted on a thread: the pages from the
// reading place are shown at once, the page box says the count is not done, and what needs
// the whole table waits for it.

#include <utility>

#include "app/CReaderWnd.h"
#include "resources/CommandIds.h"

namespace app {

using namespace resources;

void CReaderWnd::OnPagesCounted() {
    if (!session_.TakeCountedPages()) return;  // a relayout or the close came first
    ShowPage();
    if (const int command = std::exchange(deferredCommand_, 0)) OnCommand(command);
}

bool CReaderWnd::WaitForPages(int id) {
    if (!session_.Counting()) {
        deferredCommand_ = 0;
        return false;
    }
    switch (id) {
        case kCmdPageBox:
        case kCmdFirstPage:
        case kCmdLastPage:
        case kCmdHome:
        case kCmdFindingCollections:
            deferredCommand_ = id;
            return true;
        default: return false;
    }
}

bool CReaderWnd::TurnPastPagesAhead() {
    if (!session_.Counting()) return false;
    const std::uint32_t next = Layout().pages().PageEnd(Layout().currentPage());
    if (next >= session_.Text().size()) return false;
    ShowOffset(next);
    return true;
}

}  // namespace app
