#pragma once
// The bookmark the Bookmark command offers for the place on screen or the selection.

#include <cstdint>
#include <string>
#include <string_view>

#include "annotations/Place.h"

namespace annotations {

struct BookmarkProposal {
    std::u16string name;  // MakeExcerpt of the place
    Place place;
};

// With nothing selected (selStart == selEnd) the page from `pageStart` to the end of the
// text, else the selection; `text` is the chapter's text.
BookmarkProposal ProposeBookmark(std::u16string_view text, std::uint32_t selStart,
                                 std::uint32_t selEnd, std::uint32_t pageStart,
                                 std::uint32_t chapter);

}  // namespace annotations
