// The main window's part for books of markup chapters (EPUB): pages run on from one chapter
// into the next, links reach anchors of other chapters and the web, pictures fit the page.

#include <QDesktopServices>
#include <QUrl>

#include "app/CReaderWnd.h"
#include "formats/ChapterBook.h"
#include "formats/EpubPath.h"
#include "layout/PageGeometry.h"
#include "platform/Services.h"
#include "resources/StringTable.h"

namespace app {

namespace {

constexpr std::uint32_t kVerticalDisplay = 1;

}  // namespace

bool CReaderWnd::GoToNameTagOfBook(char16_t tag) {
    if (GoToNameTag(tag)) return true;
    if (!doc_.chapterBook) return false;
    const std::optional<std::uint32_t> chapter = doc_.chapterBook->ChapterOfTag(tag);
    if (!chapter || *chapter == doc_.currentChapter || !ShowChapter(*chapter)) return false;
    // A tag its chapter lacks after all still shows the chapter's first page.
    GoToNameTag(tag);
    return true;
}

// A web address is shown before it goes to the desktop's browser, which alone opens it.
// False when the target is no web link of the book.
bool CReaderWnd::FollowWebLink(std::uint32_t target) {
    if (!doc_.chapterBook || target < formats::kFirstWebLink) return false;
    const std::optional<std::string> address =
        doc_.chapterBook->WebAddress(target - formats::kFirstWebLink);
    if (!address || !formats::IsWebAddress(*address)) return false;
    const std::string question =
        std::string(resources::LoadString(resources::kStrOpenWebAddress)) + "\n\n" + *address;
    if (platform::ShowMessageText(question, platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return true;
    QDesktopServices::openUrl(QUrl(QString::fromStdString(*address), QUrl::StrictMode));
    return true;
}

bool CReaderWnd::LoadChapterForTurn(std::uint32_t chapter) {
    if (!doc_.LoadChapter(chapter)) return false;
    find_.TextReplaced();
    Relayout();
    return true;
}

bool CReaderWnd::TurnIntoNextChapter() {
    if (!bookLoaded_ || !doc_.chapterBook) return false;
    const std::uint32_t next = doc_.currentChapter + 1;
    if (next >= doc_.chapterBook->ChapterCount() || !LoadChapterForTurn(next)) return false;
    GoToPage(0);
    return true;
}

bool CReaderWnd::TurnIntoPreviousChapter() {
    if (!bookLoaded_ || !doc_.chapterBook || doc_.currentChapter == 0) return false;
    if (!LoadChapterForTurn(doc_.currentChapter - 1)) return false;
    GoToPage(layout_.pageCount() - 1);
    return true;
}

// Pictures larger than the text area are drawn scaled down to fit it, upright in every
// orientation, with the line space the layout adds below them.
void CReaderWnd::PrepareChapterBookLayout() {
    layout_.SetSmartLineFeed(!doc_.chapterBook);
    if (!doc_.chapterBook) return;
    const layout::PageGeometry& geometry = layout_.geometry();
    const bool rotated = geometry.orientation != layout::Orientation::Portrait;
    const std::int32_t along = geometry.textArea.Width() - geometry.charSpace;
    const std::int32_t across = geometry.textArea.Height() - 2 * geometry.lineSpace;
    doc_.chapterBook->FitPictures(rotated ? across : along, rotated ? along : across);
}

void CReaderWnd::TakeSuggestedDisplay(annotations::SavedReading& saved) const {
    if (!saved.restored && doc_.chapterBook && doc_.chapterBook->SuggestsVertical())
        saved.display = kVerticalDisplay;
}

}  // namespace app
