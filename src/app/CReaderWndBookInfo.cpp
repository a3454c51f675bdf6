// The main window's Book Information command, open while a packaged book is: other books
// carry no information block to show.

#include <QAction>

#include "app/CReaderWnd.h"
#include "formats/BookInfo.h"
#include "resources/CommandIds.h"
#include "ui/BookInfoDialog.h"

namespace app {

void CReaderWnd::OnBookInformation() {
    if (!session_.IsOpen() || !session_.document().isPackaged) return;
    ui::BookInfoDialog dialog(this, formats::LoadBookInfo(session_.document(), session_.document()));
    dialog.Run();
}

void CReaderWnd::UpdateBookInfoCommand() {
    const bool open = session_.IsOpen() && session_.document().isPackaged;
    for (QAction* action : ActionsFor(resources::kCmdBookInformation)) action->setEnabled(open);
}

}  // namespace app
