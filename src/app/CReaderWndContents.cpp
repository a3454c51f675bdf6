// The main window's Contents command, open while a chapter book or a text book with
// headings is: its table of contents (a text book's with the page of each heading), and
// going to the entry chosen as a link does, so that Last Link comes back.

#include <QAction>

#include "app/CReaderWnd.h"
#include "formats/ChapterBook.h"
#include "navigation/ContentsPlace.h"
#include "resources/CommandIds.h"
#include "resources/ShowMessage.h"
#include "resources/StringTable.h"
#include "ui/ContentsDialog.h"

namespace app {

namespace {

// Not while a chapter book's headings are being worked out: the command comes once they are in.
bool HasContents(const session::ReadingSession& session) {
    const auto& book = session.document().chapterBook;
    return session.IsOpen() && (book ? !book->ContentsPending() : !session.document().textContents.empty());
}

}  // namespace

void CReaderWnd::OnContents() {
    if (!HasContents(session_)) return;
    const std::vector<formats::ContentsEntry> entries = session_.Contents();
    if (entries.empty()) {
        resources::ShowMessage(resources::kStrNoContents, platform::MessageIcon::Information);
        return;
    }
    const std::vector<std::int32_t> pages =
        session_.document().chapterBook ? std::vector<std::int32_t>{}
                                        : navigation::ContentsPages(entries, session_.pageLayout().pages());
    ui::ContentsDialog dialog(this, entries,
                              navigation::CurrentContentsEntry(entries, session_.currentChapter(),
                                                               session_.CurrentPageStart()),
                              pages);
    const std::optional<std::size_t> chosen = dialog.Run();
    if (!chosen) return;
    session_.GoToContentsEntry(*chosen);
    UpdateLinkCommands();
    ShowPage();
}

void CReaderWnd::UpdateContentsCommand() {
    const bool open = HasContents(session_);
    for (QAction* action : ActionsFor(resources::kCmdContents)) action->setEnabled(open);
}

}  // namespace app
