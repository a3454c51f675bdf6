// The main window's Contents command, open while a chapter book is: its table of contents,
// and going to the entry chosen as a link does, so that Last Link comes back.

#include <QAction>

#include "app/CReaderWnd.h"
#include "formats/ChapterBook.h"
#include "navigation/ContentsPlace.h"
#include "resources/CommandIds.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"
#include "ui/ContentsDialog.h"

namespace app {

void CReaderWnd::OnContents() {
    if (!session_.IsOpen() || !session_.document().chapterBook) return;
    const std::vector<formats::ContentsEntry> entries = session_.Contents();
    if (entries.empty()) {
        resources::ShowMessage(resources::kStrNoContents, platform::MessageIcon::Information);
        return;
    }
    ui::ContentsDialog dialog(this, entries,
                              navigation::CurrentContentsEntry(entries, session_.currentChapter(),
                                                               session_.CurrentPageStart()));
    const std::optional<std::size_t> chosen = dialog.Run();
    if (!chosen) return;
    session_.GoToChosenPlace({entries[*chosen].chapter, entries[*chosen].offset});
    UpdateLinkCommands();
    ShowPage();
}

void CReaderWnd::UpdateContentsCommand() {
    const bool open = session_.IsOpen() && session_.document().chapterBook;
    for (QAction* action : ActionsFor(resources::kCmdContents)) action->setEnabled(open);
}

}  // namespace app
