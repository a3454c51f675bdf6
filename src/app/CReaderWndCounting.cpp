// The main window while a long book is decoded and its pages are counted on threads: the
// pages from the reading place are shown at once, the page box says the count is not done,
// and what needs the whole text or the whole table waits for both.

#include <algorithm>
#include <utility>

#include "app/CReaderWnd.h"
#include "resources/CommandIds.h"

namespace app {

using namespace resources;

void CReaderWnd::OnPagesCounted() {
    if (!session_.TakeCountedPages()) return;  // a relayout or the close came first
    if (!session_.IsOpen()) {  // the whole text found no memory; its place is saved
        CloseBook(false, false);
        ShowBookList(true, true);
        return;
    }
    UpdateContentsCommand();  // a long text's headings come with the whole text
    ShowPage();
    // What still needs the table waits on for it.
    if (const int command = std::exchange(deferredCommand_, 0)) OnCommand(command);
}

bool CReaderWnd::WaitForPages(int id) {
    if (!session_.Counting()) {
        deferredCommand_ = 0;
        return false;
    }
    switch (id) {
        // What reads the whole text, which the threads decode or paginate, waits for it.
        case kCmdFind:
        case kCmdFindNext:
        case kCmdBookInformation:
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
    // Past the last page on screen: the right page of a spread too.
    const std::int32_t shownLast =
        std::min(Layout().currentPage() + Layout().PagesShown() - 1, Layout().pageCount() - 1);
    const std::uint32_t next = Layout().pages().PageEnd(shownLast);
    if (next >= session_.Text().size()) return false;
    ShowOffset(next);
    return true;
}

}  // namespace app
