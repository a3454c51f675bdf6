#include "search/FindController.h"

#include <optional>

#include "search/NotFoundMessage.h"
#include "search/TextSearch.h"
#include "search/UpperCase.h"

namespace search {
namespace {

// Holds the busy flag for one command; a command that finds it held does nothing.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~BusyScope() {
        if (entered_) busy_ = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    bool entered() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};

}  // namespace

void FindController::Find() {
    BusyScope scope(busy_);
    if (scope.entered()) AskAndSearch();
}

void FindController::FindNext() {
    BusyScope scope(busy_);
    if (!scope.entered()) return;
    if (findText_.empty()) {
        AskAndSearch();
        return;
    }
    SearchOn();
}

void FindController::FindingCollections() {
    BusyScope scope(busy_);
    if (!scope.entered()) return;
    std::optional<std::uint32_t> chosen = host_.RunFindingCollections(collection_, host_.ChapterText());
    if (chosen)
        host_.ShowOccurrence(*chosen, *chosen + static_cast<std::uint32_t>(collection_.text().size()));
}

void FindController::AskAndSearch() {
    matchStart_ = matchEnd_ = host_.PageTop();
    std::u16string selected = host_.SelectedText();
    if (!selected.empty()) dialogText_ = std::move(selected);
    FindRequest request{dialogText_, downwards_, history_.entries()};
    if (!host_.RunFindDialog(request)) return;
    history_.Record(request.text);
    dialogText_ = request.text;
    downwards_ = request.downwards;
    findText_ = UpperCase(request.text);
    if (!findText_.empty()) SearchOn();
}

// A book of chapters is searched on into the chapters after (or, upwards, before) the one
// on screen; when none holds the text the reader is put back where the search started.
void FindController::SearchOn() {
    const std::uint32_t chapter = host_.Chapter();
    const std::uint32_t pageTop = host_.PageTop();
    Step step = SearchChapter();
    if (step != Step::kFound) {
        // A chapter at its end is no edge of the search while chapters follow it.
        const Step further = SearchFurtherChapters(chapter);
        if (further != Step::kAtEdge) step = further;
    }
    if (step == Step::kFound) {
        host_.ShowOccurrence(matchStart_, matchEnd_);
        return;
    }
    if (host_.Chapter() != chapter) {
        GoBack(chapter, pageTop);
        step = Step::kNotFound;
    }
    // At the end of the text, or upwards at its start, there is nothing to report.
    if (step == Step::kAtEdge) return;
    ReportNotFound(dialogText_);  // as the user typed it
    findText_.clear();
}

FindController::Step FindController::SearchChapter() { return SearchIn(host_.ChapterText()); }

FindController::Step FindController::SearchIn(std::span<const char16_t> text) {
    std::optional<std::uint32_t> found;
    if (downwards_) {
        if (matchEnd_ >= text.size()) return Step::kAtEdge;
        found = SearchForward(text, matchEnd_, findText_);
    } else {
        if (matchStart_ == 0) return Step::kAtEdge;
        found = SearchBackward(text, matchStart_, findText_);
    }
    if (!found) return Step::kNotFound;
    matchStart_ = *found;
    matchEnd_ = *found + static_cast<std::uint32_t>(findText_.size());
    return Step::kFound;
}

// The chapters are searched without being loaded: only the one that holds the text is,
// which ends the search in progress, to go on in the new text. kAtEdge when there was no
// chapter to search.
FindController::Step FindController::SearchFurtherChapters(std::uint32_t start) {
    const std::uint32_t count = host_.ChapterCount();
    Step step = Step::kAtEdge;
    for (std::uint32_t chapter = start; downwards_ ? chapter + 1 < count : chapter > 0;) {
        chapter = downwards_ ? chapter + 1 : chapter - 1;
        const std::optional<std::span<const char16_t>> text = host_.ChapterTextForSearch(chapter);
        if (!text) return step;
        step = Step::kNotFound;
        matchStart_ = matchEnd_ = downwards_ ? 0 : static_cast<std::uint32_t>(text->size());
        if (SearchIn(*text) != Step::kFound) continue;
        const std::u16string pattern = findText_;
        const std::uint32_t first = matchStart_, end = matchEnd_;
        if (!host_.LoadChapterForSearch(chapter)) return Step::kNotFound;
        findText_ = pattern;
        matchStart_ = first;
        matchEnd_ = end;
        return Step::kFound;
    }
    return step;
}

void FindController::GoBack(std::uint32_t chapter, std::uint32_t pageTop) {
    const std::u16string pattern = findText_;
    host_.LoadChapterForSearch(chapter);
    findText_ = pattern;
    host_.ShowOffset(pageTop);
}

}  // namespace search
