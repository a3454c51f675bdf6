#pragma once
// What lies under a point of the page on screen: a text token (inside a run of proportional
// text, the grapheme cluster shown there), the note marker, or nothing.

#include <cstdint>
#include <span>

#include "layout/PageLayout.h"

namespace view {

struct PageHit {
    enum Kind { None, Token, NoteMarker };
    Kind kind = None;
    std::uint32_t start = 0;  // the offsets of the token or cluster, for a Token
    std::uint32_t end = 0;
    std::int32_t linkState = 0;  // the link state at the token, 0 outside a link
    bool linkToChapter = false;  // with a link state: a chapter link, else a name-tag link
};

// On the page shown under the point (either page of a spread). The note marker counts only
// on a page that has a note.
PageHit HitTest(const layout::PageLayout& layout, std::span<const char16_t> text, std::int32_t x,
                std::int32_t y);

// The token a drag that left the text means: the nearest across the lines first (the line
// the pointer is level with, or the nearest line), then the nearest along that line, so a
// drag past a line's end takes the line to its end; in a run, its nearest cluster. Kind None
// on a page without tokens.
PageHit NearestTokenHit(const layout::PageLayout& layout, std::span<const char16_t> text,
                        std::int32_t x, std::int32_t y);

}  // namespace view
