#pragma once
// What the page's accessible interface asks of the window that shows the page: the page as
// text, its name and language, the selection and the keyboard's caret in that text, and the
// page's links to press. Indices are units of the page's text (view::PageText).

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "view/PageText.h"

namespace app {

class PageReading {
public:
    virtual ~PageReading() = default;
    // The page on screen; empty without a book. It stays valid until the page changes.
    virtual const view::PageText& ReadPage() = 0;
    // Counts the pages shown since the start: a new number is a new page, or new links.
    virtual std::uint64_t PageGeneration() const = 0;
    // "Page 3 of 12 — Chapter One".
    virtual QString PageName() = 0;
    // A BCP 47 tag, empty when the book names none.
    virtual std::string PageLanguage() = 0;
    // The selection on the page; empty when there is none.
    virtual view::TextSpan PageSelection() = 0;
    virtual void SelectOnPage(view::TextSpan span) = 0;
    virtual std::int32_t PageCaret() = 0;
    virtual void SetPageCaret(std::int32_t index) = 0;
    // Follows link `index` of ReadPage().links(), as a click on it does.
    virtual void PressPageLink(std::size_t index) = 0;
};

}  // namespace app
