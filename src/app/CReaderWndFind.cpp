// The main window as the find commands see it: the chapter's text, the page on screen, the
// selection, and the showing of an occurrence.

#include "app/CReaderWnd.h"
#include "app/PageView.h"
#include "formats/ChapterBook.h"
#include "resources/StringTable.h"
#include "session/WholeBookText.h"
#include "ui/QtText.h"
#include "ui/FindDialog.h"
#include "ui/FindingCollectionsDialog.h"
#include "ui/UiText.h"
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

std::uint32_t CReaderWnd::Chapter() { return session_.currentChapter(); }

std::uint32_t CReaderWnd::ChapterCount() {
    const auto& book = session_.document().chapterBook;
    return book ? book->ChapterCount() : 1;
}

// Only a chapter book's search goes on across chapters: a packaged book's chapters are
// reached by its links.
bool CReaderWnd::LoadChapterForSearch(std::uint32_t chapter) {
    return session_.document().chapterBook && session_.LoadChapter(chapter);
}

// A chapter's text as its thread kept it, else converted here, as loading it would.
std::optional<std::span<const char16_t>> CReaderWnd::ChapterTextForSearch(std::uint32_t chapter) {
    const auto& book = session_.document().chapterBook;
    if (!book || chapter >= book->ChapterCount()) return std::nullopt;
    if (chapter == session_.currentChapter()) return Text();
    if (const std::u16string* kept = book->KeptText(chapter)) return std::span(*kept);
    book->ChapterText(chapter, searchedText_);
    return std::span(searchedText_);
}

std::u16string CReaderWnd::SelectedText() { return selectedText_.toStdU16String(); }

void CReaderWnd::ShowOffset(std::uint32_t offset) {
    session_.GoToOffset(offset);
    ShowPage();
}

void CReaderWnd::ShowOccurrence(std::uint32_t start, std::uint32_t end) {
    ShowOffset(start);
    if (end <= start) return;
    // Inversion covers whole tokens, so a match inside a word shows its whole word (inside
    // a run of proportional text, the clusters it touches).
    std::uint32_t last =
        view::TokenEndCovering(Layout(), Text(), session_.CurrentPageStart(), end - 1);
    pageView_->EnsurePainted();
    pageView_->DrawOver([&](platform::Canvas& canvas) {
        view::InvertRange(canvas, Layout(), Text(), start, last);
    });
}

bool CReaderWnd::RunFindDialog(search::FindRequest& request) {
    return ui::RunFindDialog(this, request);
}

// A chapter book's collection covers the whole book, each occurrence said with its chapter;
// the one chosen is shown here, in its chapter, so the find commands have nothing to show.
std::optional<std::uint32_t> CReaderWnd::RunFindingCollections(search::Collection& collection,
                                                                std::span<const char16_t> text) {
    const auto& book = session_.document().chapterBook;
    if (!book) return ui::RunFindingCollectionsDialog(this, collection, text);
    if (!wholeBook_ || wholeBook_->chapterStarts.size() != book->ChapterCount())
        wholeBook_ = session::JoinChapters(*book);
    const session::WholeBookText& whole = *wholeBook_;
    const std::optional<std::uint32_t> chosen = ui::RunFindingCollectionsDialog(
        this, collection, whole.units, [&whole](std::uint32_t offset) {
            return ui::UiString(resources::kStrChapterLabel)
                .arg(whole.PlaceOf(offset).chapter + 1)
                .toStdU16String();
        });
    if (!chosen) return std::nullopt;
    session_.GoToPlace(whole.PlaceOf(*chosen));
    ShowPage();
    return std::nullopt;
}

}  // namespace app
