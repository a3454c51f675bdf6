// The status line under the page, brought up to date with every page shown.

#include "app/CReaderWnd.h"
#include "app/StatusLine.h"
#include "view/ChapterTitle.h"

namespace app {

void CReaderWnd::BuildStatusLine() {
    statusLine_ = new StatusLine(this);
    setStatusBar(statusLine_);
}

void CReaderWnd::UpdateStatusLine() {
    if (!session_.IsOpen()) {
        statusLine_->ShowNoBook();
        return;
    }
    StatusPlace place;
    const layout::PageLayout& layout = Layout();
    place.page = layout.currentPage();
    place.pageCount = layout.pageCount();
    place.percent = session_.Progress();
    if (session_.document().isPackaged) {
        const std::u16string title = view::ChapterTitle(Text());
        place.chapterTitle = QString::fromStdU16String(title);
    }
    statusLine_->Show(place);
}

}  // namespace app
