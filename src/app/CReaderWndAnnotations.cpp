// The main window's annotation commands: bookmarks and highlights over the open book's side
// file, and the reading place that the side file keeps.

#include <QDialog>

#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "ui/CBookmarkDlg.h"
#include "ui/CHilightDlg.h"

namespace app {
namespace {

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

std::u16string_view TextView(std::span<char16_t> text) { return {text.data(), text.size()}; }

}  // namespace

std::uint32_t CReaderWnd::CurrentPageStart() const {
    return layout_.pageCount() > 0 ? layout_.pages().PageStart(layout_.currentPage()) : 0;
}

bool CReaderWnd::RefuseWithoutSideFile() {
    if (Settings().LastPage) return false;
    pageView_->EnsurePainted();
    pen_.HideSelection();
    platform::ShowMessage(resources::kStrNeedQrmFile, platform::MessageIcon::Error);
    return true;
}

void CReaderWnd::OnBookmark() {
    if (!bookLoaded_ || RefuseWithoutSideFile()) return;
    auto proposal = annotations::ProposeBookmark(TextView(Text()), pen_.selStart(), pen_.selEnd(),
                                                 CurrentPageStart(), doc_.currentChapter);
    ui::CBookmarkDlg dialog(this, annotations_.bookmarks, proposal);
    if (dialog.Run() == QDialog::Accepted) GoToPlace(dialog.chosen());
}

void CReaderWnd::OnAddHilight() {
    if (!bookLoaded_ || RefuseWithoutSideFile()) return;
    annotations::AddHilight(annotations_.hilights, TextView(Text()), pen_.selStart(), pen_.selEnd(),
                            doc_.currentChapter);
    pageView_->Repaint();
}

void CReaderWnd::OnHilightManagement() {
    if (!bookLoaded_) return;
    ui::CHilightDlg dialog(this, annotations_.hilights, {doc_.currentChapter, CurrentPageStart()});
    if (dialog.Run() == QDialog::Accepted)
        GoToPlace(dialog.chosen());
    else if (dialog.hilightsDeleted())
        pageView_->Repaint();
}

void CReaderWnd::GoToPlace(const annotations::Place& place) {
    // A place in another chapter of a packaged book loads that chapter first; when it
    // cannot be loaded the offset is taken in the chapter on screen.
    if (doc_.isPackaged && place.chapter != doc_.currentChapter && doc_.LoadChapter(place.chapter)) {
        find_.TextReplaced();
        Relayout(place.position);
    }
    ShowOffset(place.position);
}

annotations::ReadingState CReaderWnd::ReadingStateNow() const {
    return {readingOffset_, doc_.currentChapter, linkHistory_.entries()};
}

bool CReaderWnd::SaveAnnotationsNow() {
    return bookLoaded_ ? annotations_.Save(settings::ReaderSettings::Instance(), ReadingStateNow())
                       : annotations_.Commit();
}

}  // namespace app
