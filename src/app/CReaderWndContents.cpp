// The main window's Contents command, open while a chapter book is: its table of contents,
// and going to the entry chosen as a link does, so that Last Link comes back.

#include <QAction>

#include "app/CReaderWnd.h"
#include "formats/ChapterBook.h"
#include "navigation/ContentsPlace.h"
#include "platform/Services.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"
#include "ui/ContentsDialog.h"

namespace app {

void CReaderWnd::OnContents() {
    if (!bookLoaded_ || !doc_.chapterBook) return;
    const std::vector<formats::ContentsEntry> entries = doc_.chapterBook->Contents();
    if (entries.empty()) {
        platform::ShowMessage(resources::kStrNoContents, platform::MessageIcon::Information);
        return;
    }
    const annotations::Place from{doc_.currentChapter, CurrentPageStart()};
    ui::ContentsDialog dialog(
        this, entries, navigation::CurrentContentsEntry(entries, from.chapter, from.position));
    const std::optional<std::size_t> chosen = dialog.Run();
    if (!chosen) return;
    GoToPlace({entries[*chosen].chapter, entries[*chosen].offset});
    linkHistory_.Push(from.position, from.chapter);
    UpdateLinkCommands();
}

void CReaderWnd::UpdateContentsCommand() {
    const bool open = bookLoaded_ && doc_.chapterBook;
    for (QAction* action : ActionsFor(resources::kCmdContents)) action->setEnabled(open);
}

}  // namespace app
