// The main window as the find commands see it: the chapter's text, the page on screen, the
// selection, and the showing of an occurrence.

#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "ui/FindDialog.h"
#include "ui/FindingCollectionsDialog.h"
#include "view/InvertRange.h"
#include "view/TokenBounds.h"

namespace app {

void CReaderWnd::OnFind() { find_.Find(); }
void CReaderWnd::OnFindNext() { find_.FindNext(); }
void CReaderWnd::OnFindingCollections() { find_.FindingCollections(); }

std::span<const char16_t> CReaderWnd::ChapterText() {
    return Text();
}

std::uint32_t CReaderWnd::PageTop() { return session_.CurrentPageStart(); }

std::u16string CReaderWnd::SelectedText() { return selectedText_.toStdU16String(); }

void CReaderWnd::ShowOffset(std::uint32_t offset) {
    session_.GoToOffset(offset);
    ShowPage();
}

void CReaderWnd::ShowOccurrence(std::uint32_t start, std::uint32_t end) {
    ShowOffset(start);
    if (end <= start) return;
    // Inversion covers whole tokens, so a match inside a word shows its whole word.
    std::uint32_t last = view::TokenEndCovering(Layout(), Text(), session_.CurrentPageStart(), end - 1);
    pageView_->EnsurePainted();
    pageView_->DrawOver([&](platform::Canvas& canvas) {
        view::InvertRange(canvas, Layout(), Text(), start, last);
    });
}

bool CReaderWnd::RunFindDialog(search::FindRequest& request) {
    return ui::RunFindDialog(this, request);
}

std::optional<std::uint32_t> CReaderWnd::RunFindingCollections(search::Collection& collection,
                                                                std::span<const char16_t> text) {
    return ui::RunFindingCollectionsDialog(this, collection, text);
}

}  // namespace app
