#pragma once
// Find, Find Next and Finding Collections for the main window, which owns one for the run
// and routes the three commands here. The history, the direction and the collection live
// as long as this object; the search in progress lasts until it fails or a new text is
// opened.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "search/FindHistory.h"
#include "search/FindHost.h"
#include "search/Collection.h"

namespace search {

class FindController {
public:
    explicit FindController(FindHost& host) : host_(host) {}

    // Command 32823: asks for a text and a direction, then searches from the top of the
    // page on screen.
    void Find();
    // Command 32824: searches on from the last occurrence with the text and direction of the
    // last Find, or does Find when no search is in progress.
    void FindNext();
    // Command 32876: the list of every occurrence; choosing one shows its page.
    void FindingCollections();
    // The float menu's "Finding Collections...": the selection becomes the list's text.
    void CollectSelection(std::u16string_view selectedText) { collection_.SetText(selectedText); }

    // A new text is open (a book or a chapter): no search is in progress any more.
    void TextReplaced() { findText_.clear(); }
    // After every relayout: the kept occurrences no longer apply.
    void Relaid() { collection_.Clear(); }

    // The upper-cased pattern of the search in progress; empty when there is none.
    const std::u16string& findText() const { return findText_; }
    std::uint32_t matchStart() const { return matchStart_; }
    std::uint32_t matchEnd() const { return matchEnd_; }
    bool downwards() const { return downwards_; }
    bool busy() const { return busy_; }
    const FindHistory& history() const { return history_; }
    const Collection& collection() const { return collection_; }

private:
    void AskAndSearch();
    void SearchOn();
    enum class Step { kFound, kNotFound, kAtEdge };
    Step SearchChapter();
    // In `text`, from matchStart_ or matchEnd_ as the direction says.
    Step SearchIn(std::span<const char16_t> text);
    Step SearchFurtherChapters(std::uint32_t start);
    void GoBack(std::uint32_t chapter, std::uint32_t pageTop);

    FindHost& host_;
    std::u16string dialogText_;  // the text the Find dialog opens with
    bool downwards_ = true;
    FindHistory history_;
    std::u16string findText_;
    std::uint32_t matchStart_ = 0;
    std::uint32_t matchEnd_ = 0;
    // A command is running: the dialogs and message boxes run nested event loops, in which
    // a second find command must not start.
    bool busy_ = false;
    Collection collection_;
};

}  // namespace search
