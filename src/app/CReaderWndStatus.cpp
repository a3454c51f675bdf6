// The status line under the page, brought up to date with every page shown.

#include "app/CReaderWnd.h"
#include "app/StatusLine.h"
#include "view/ChapterTitle.h"

namespace app {

void CReaderWnd::BuildStatusLine() {
    statusLine_ = new StatusLine(this);
    setStatusBar(statusLine_);
}

// The contents' entry the page is in; a packaged book has no contents, and its chapter's
// first line stands for the title.
std::u16string CReaderWnd::ChapterTitleNow() {
    if (std::optional<std::u16string> title = session_.PlaceTitle()) return *std::move(title);
    if (session_.document().isPackaged) return view::ChapterTitle(Text());
    return {};
}

void CReaderWnd::UpdateStatusLine() {
    if (!session_.IsOpen()) {
        statusLine_->ShowNoBook();
        return;
    }
    StatusPlace place;
    const layout::PageLayout& layout = Layout();
    if (!session_.Counting()) {
        place.page = layout.currentPage();
        place.pageCount = layout.pageCount();
    } else if (layout.pages().PageStart(0) == 0) {
        place.page = layout.currentPage();  // the pages laid out ahead begin the book
    }
    place.twoPages = layout.PagesShown() == 2 && layout.currentPage() + 1 < layout.pageCount();
    place.percent = session_.Progress();
    place.chapterTitle = QString::fromStdU16String(ChapterTitleNow());
    statusLine_->Show(place);
}

}  // namespace app
