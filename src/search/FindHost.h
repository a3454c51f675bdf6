#pragma once
// What the find commands need from the main window, which implements this for them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "search/FindRequest.h"

namespace search {

class Collection;

class FindHost {
public:
    virtual ~FindHost() = default;

    // The current chapter's text without its final 0 (empty with no book open), borrowed
    // until the next call that may reload it.
    virtual std::span<const char16_t> ChapterText() = 0;
    // The start offset of the page on screen.
    virtual std::uint32_t PageTop() = 0;
    // The text of the last pen selection, codes dropped; empty when there is none.
    virtual std::u16string SelectedText() = 0;
    // Shows the page that holds `start` and inverts the occurrence [start, end) on it. The
    // pen selection stays as it is.
    virtual void ShowOccurrence(std::uint32_t start, std::uint32_t end) = 0;
    // Shows the page that holds `offset`.
    virtual void ShowOffset(std::uint32_t offset) = 0;
    // Books of chapters: the chapter on screen, and loading another one as the text a
    // search goes on in (the page shown is the host's choice). A book of one text has only
    // chapter 0, and loading fails.
    virtual std::uint32_t Chapter() { return 0; }
    virtual std::uint32_t ChapterCount() { return 1; }
    virtual bool LoadChapterForSearch(std::uint32_t) { return false; }
    // The text of chapter `chapter` as a search reads it, without loading it (borrowed
    // until the next call); none when there is no such chapter.
    virtual std::optional<std::span<const char16_t>> ChapterTextForSearch(std::uint32_t) {
        return std::nullopt;
    }
    // Runs the Find dialog over `request`; true when it ended with Find, `request` then
    // holding what was confirmed.
    virtual bool RunFindDialog(FindRequest& request) = 0;
    // Runs the Finding Collections dialog over `collection` and `text`; the offset of the
    // occurrence chosen, if one was.
    virtual std::optional<std::uint32_t> RunFindingCollections(Collection& collection,
                                                               std::span<const char16_t> text) = 0;
};

}  // namespace search
