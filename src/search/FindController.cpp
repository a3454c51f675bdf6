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

void FindController::SearchOn() {
    std::span<const char16_t> text = host_.ChapterText();
    std::optional<std::uint32_t> found;
    if (downwards_) {
        // At the end of the chapter, or upwards at its start, there is nothing to report.
        if (matchEnd_ >= text.size()) return;
        found = SearchForward(text, matchEnd_, findText_);
    } else {
        if (matchStart_ == 0) return;
        found = SearchBackward(text, matchStart_, findText_);
    }
    if (!found) {
        ReportNotFound(dialogText_);  // as the user typed it
        findText_.clear();
        return;
    }
    matchStart_ = *found;
    matchEnd_ = *found + static_cast<std::uint32_t>(findText_.size());
    host_.ShowOccurrence(matchStart_, matchEnd_);
}

}  // namespace search
