// The main window while a long book's pages are counted on a thread: the pages from the
// reading place are laid out at once and shown, the page box says the count is not done,
// and what needs the whole table waits for it.

#include <QMetaObject>
#include <QScrollBar>

#include "app/CReaderWnd.h"
#include "app/StallWatch.h"
#include "platform/PhaseTimer.h"
#include "resources/CommandIds.h"

namespace app {

using namespace resources;

std::vector<std::uint32_t> CReaderWnd::NoteOffsets() const {
    return annotations_.notes.OffsetsOf(doc_.currentChapter);
}

void CReaderWnd::Relayout(std::uint32_t offset) {
    platform::PhaseTimer timer("paginate");
    deferredCommand_ = 0;
    if (openStart_ == 0 && platform::PhaseTimingOn()) openStart_ = platform::MonotonicNanoseconds();
    std::function<void()> onReady;
    // A packaged book's chapters are laid out at once: the thread does not take the
    // book's pictures along.
    if (!doc_.isPackaged)
        onReady = [this] { QMetaObject::invokeMethod(this, [this] { OnPagesCounted(); }, Qt::QueuedConnection); };
    if (layout_.RelayoutAt(Text(), NoteOffsets(), offset, std::move(onReady))) ReportLaidOut();
    find_.Relaid();
}

void CReaderWnd::OnPagesCounted() {
    std::unique_ptr<char16_t[]> text = layout_.TakeCountedPages(NoteOffsets(), readingOffset_);
    if (!text) return;  // a relayout or a close came first
    doc_.BookText = std::move(text);
    doc_.textCapacity = doc_.textLength + 1;
    readingOffset_ = CurrentPageStart();
    ReportLaidOut();
    ShowPage();
    if (const int command = std::exchange(deferredCommand_, 0)) OnCommand(command);
}

void CReaderWnd::ReportLaidOut() {
    if (openStart_ == 0) return;
    platform::ReportPhase("laid-out", std::exchange(openStart_, 0));
    stallWatch_->Stop();
}

bool CReaderWnd::WaitForPages(int id) {
    if (!layout_.Counting()) return false;
    switch (id) {
        case kCmdPageBox:
        case kCmdFirstPage:
        case kCmdLastPage:
        case kCmdHome:
        case kCmdFindingCollections:
            deferredCommand_ = id;
            return true;
        default: return false;
    }
}

bool CReaderWnd::TurnPastPagesAhead() {
    if (!layout_.Counting()) return false;
    const std::uint32_t next = layout_.pages().PageEnd(layout_.currentPage());
    if (next >= doc_.textLength) return false;
    ShowOffset(next);
    return true;
}

}  // namespace app
