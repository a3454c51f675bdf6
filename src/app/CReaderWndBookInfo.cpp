// The main window's Book Information command, open while a packaged book is: other books
// carry no information block to show.

#include <QAction>

#include "app/CReaderWnd.h"
#include "formats/BookInfo.h"
#include "resources/CommandIds.h"
#include "ui/BookInfoDialog.h"

namespace app {

void CReaderWnd::OnBookInformation() {
    if (!bookLoaded_ || !doc_.isPackaged) return;
    ui::BookInfoDialog dialog(this, formats::LoadBookInfo(doc_));
    dialog.Run();
}

void CReaderWnd::UpdateBookInfoCommand() {
    const bool open = bookLoaded_ && doc_.isPackaged;
    for (QAction* action : ActionsFor(resources::kCmdBookInformation)) action->setEnabled(open);
}

}  // namespace app
