// The main window's annotation commands: bookmarks and highlights over the open book's side
// file, and the reading place that the side file keeps.

#include <QDialog>

#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "ui/CBookmarkDlg.h"
#include "ui/CHilightDlg.h"
#include "resources/ShowMessage.h"

namespace app {
namespace {

settings::ReaderSettings& Settings() { return settings::ReaderSettings::Instance(); }

std::u16string_view TextView(std::span<const char16_t> text) { return {text.data(), text.size()}; }

}  // namespace

bool CReaderWnd::RefuseWithoutSideFile() {
    if (Settings().LastPage) return false;
    pageView_->EnsurePainted();
    pen_.HideSelection();
    resources::ShowMessage(resources::kStrNeedQrmFile, platform::MessageIcon::Error);
    return true;
}

void CReaderWnd::OnBookmark() {
    if (!session_.IsOpen() || RefuseWithoutSideFile()) return;
    auto proposal =
        annotations::ProposeBookmark(TextView(Text()), pen_.selStart(), pen_.selEnd(),
                                     session_.CurrentPageStart(), session_.currentChapter());
    ui::CBookmarkDlg dialog(this, session_.annotations().bookmarks, proposal);
    KeepListChanges(dialog);
    if (dialog.Run() == QDialog::Accepted) GoToPlace(dialog.chosen());
}

void CReaderWnd::OnAddHilight() {
    if (!session_.IsOpen() || RefuseWithoutSideFile()) return;
    annotations::AddHilight(session_.annotations().hilights, TextView(Text()), pen_.selStart(),
                            pen_.selEnd(), session_.currentChapter());
    session_.SaveNow();
    pageView_->Repaint();
}

void CReaderWnd::OnHilightManagement() {
    if (!session_.IsOpen()) return;
    ui::CHilightDlg dialog(this, session_.annotations().hilights,
                           {session_.currentChapter(), session_.CurrentPageStart()});
    KeepListChanges(dialog);
    if (dialog.Run() == QDialog::Accepted)
        GoToPlace(dialog.chosen());
    else if (dialog.hilightsDeleted())
        pageView_->Repaint();
}

// A bookmark or highlight goes to the side file as soon as it is added or deleted, so that a
// crash or a kill loses none of them.
void CReaderWnd::KeepListChanges(ui::AnnotationListDialog& dialog) {
    connect(&dialog, &ui::AnnotationListDialog::listChanged, this, [this] { session_.SaveNow(); });
}

void CReaderWnd::GoToPlace(const annotations::Place& place) {
    session_.GoToPlace(place);
    ShowPage();
}

}  // namespace app
