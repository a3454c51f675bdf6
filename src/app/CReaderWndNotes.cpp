// The main window's notes: Add Note and a tap on a page's note marker open the note window,
// which keeps the main window disabled until it ends; Note Management lists the notes.

#include <QDialog>
#include <QPointer>

#include "annotations/MakeExcerpt.h"
#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "ui/CNoteDlg.h"
#include "ui/CNoteListDlg.h"
#include "view/SpreadPages.h"

namespace app {

void CReaderWnd::OnAddNote() {
    if (!session_.IsOpen() || noteWindow_ || RefuseWithoutSideFile()) return;
    const std::span<const char16_t> text = Text();
    const std::uint32_t start = pen_.selStart();
    const std::uint32_t length = pen_.selEnd() > start ? pen_.selEnd() - start : 0;
    const std::u16string title = annotations::MakeExcerpt({text.data(), text.size()}, start, length);
    // The note belongs to the page on screen, not to the selection that named it.
    OpenNoteWindow(annotations::NoteSession(session_.notes(), title, session_.currentChapter(),
                                            session_.CurrentPageStart()));
}

void CReaderWnd::OpenNoteAtPage() {
    if (!session_.IsOpen() || noteWindow_) return;
    std::int32_t x = penDownX_;
    const std::int32_t page = view::PageUnder(Layout(), x).page;
    auto session = annotations::NoteSession::ForPage(session_.notes(), session_.currentChapter(),
                                                     Layout().pages().PageStart(page));
    if (session) OpenNoteWindow(std::move(*session));
}

void CReaderWnd::OpenNoteWindow(annotations::NoteSession session) {
    noteWindow_ = new ui::CNoteDlg(this, std::move(session));
    // The end arrives queued; by then the window may have been ended already (a book closed
    // under it) and another opened.
    const QPointer<ui::CNoteDlg> window = noteWindow_;
    connect(noteWindow_, &ui::CNoteDlg::ended, this, [this, window] {
        if (window && window == noteWindow_) OnNoteWindowEnded();
    }, Qt::QueuedConnection);
    setEnabled(false);
    // Disabling a window disables the windows it owns; the note window is the one left open.
    noteWindow_->setEnabled(true);
    noteWindow_->show();
    noteWindow_->activateWindow();
}

void CReaderWnd::OnNoteWindowEnded() {
    if (!noteWindow_) return;
    setEnabled(true);
    noteWindow_->deleteLater();
    noteWindow_ = nullptr;
    activateWindow();
    pageView_->Repaint();
}

void CReaderWnd::FinishNoteWindow() {
    if (!noteWindow_) return;
    noteWindow_->accept();
    OnNoteWindowEnded();
}

void CReaderWnd::OnNoteManagement() {
    if (!session_.IsOpen()) return;
    ui::CNoteListDlg dialog(this, session_.notes(),
                            {session_.currentChapter(), session_.CurrentPageStart()});
    if (dialog.Run() == QDialog::Accepted)
        GoToPlace(dialog.chosen());
    else if (dialog.notesDeleted())
        pageView_->Repaint();
}

}  // namespace app
