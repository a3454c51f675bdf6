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
    if (!bookLoaded_) {
        statusLine_->ShowNoBook();
        return;
    }
    StatusPlace place;
    place.page = layout_.currentPage();
    place.pageCount = layout_.pageCount();
    place.percent = layout_.Progress();
    if (doc_.isPackaged) {
        const std::u16string title = view::ChapterTitle(Text());
        place.chapterTitle = QString::fromStdU16String(title);
    }
    statusLine_->Show(place);
}

}  // namespace app
