// File > Open... and File > Open Recent: books opened as from the Select Book screen.

#include "app/CReaderWnd.h"
#include "app/OpenCommands.h"
#include "resources/CommandIds.h"
#include "resources/DesktopTexts.h"
#include "ui/QtText.h"

namespace app {

// Serves both File menus from one OpenCommands object. A path from the file dialog or the recent
// list goes through OpenDroppedBook, so it is opened just as a dropped file is. BuildOpenCommands
// has to run first, since the other methods use openCommands_.
void CReaderWnd::BuildOpenCommands() {
    openCommands_ = new OpenCommands(this);
    for (QMenu* menu : {readingFileMenu_, bookListFileMenu_}) {
        openCommands_->AddTo(menu, MakeAction(ui::FromUtf8(resources::kTextOpen), resources::kCmdOpen),
                             MakeAction(ui::FromUtf8(resources::kTextClearRecent), resources::kCmdClearRecent));
    }
    connect(openCommands_, &OpenCommands::recentChosen, this, &CReaderWnd::OpenDroppedBook);
}

void CReaderWnd::OnOpen() {
    const QString path = openCommands_->ChooseBook(this);
    if (!path.isEmpty()) OpenDroppedBook(path);
}

void CReaderWnd::OnClearRecent() { openCommands_->ClearRecent(); }

void CReaderWnd::NoteBookOpened() {
    // A book read out of an archive is noted under the archive's path, not its own.
    openCommands_->BookOpened(archivePath_.isEmpty() ? QString::fromStdString(session_.bookPath())
                                                     : archivePath_);
}

}  // namespace app
