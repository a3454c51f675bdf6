#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "layout/PageGeometry.h"
#include "layout/PageTable.h"
#include "layout/TokenRules.h"
#include "platform/ColorRef.h"

namespace layout {

// Runs the tokenizer over the whole of `text` once and records each page's start, colour
// and link state in `table` (current page 0), and the line ends it joined: those smart line
// feed joins (`smartCR`, from the first line break on) and the blank lines that open the
// text. The text is only read.
void Paginate(PageTable& table, std::span<const char16_t> text, const PageGeometry& geometry,
              const TokenRules& rules, bool smartCR);
// The same, for a pass on a thread of its own: it stops soon after `cancel` is set and
// returns false, leaving `table` part-done.
bool Paginate(PageTable& table, std::span<const char16_t> text, const PageGeometry& geometry,
              const TokenRules& rules, bool smartCR, const std::atomic<bool>& cancel);

// Where a pass that does not begin at the text's start begins, with the state the pass over
// the whole text is in there.
struct PassStart {
    std::uint32_t offset = 0;
    std::int32_t linkState = 0;
    platform::ColorRef textColor = 0;
    bool smart = false;      // smart line feed is in force: a line break came before
    bool commaSeen = false;  // a comma mark came since the last line end
    // The page began with a token that did not fit the page before, not after a line break.
    bool overflowed = false;
};

// The state at `offset` of a text without inline codes before it, found by looking at the
// units before it only (a text with codes gets the plain state, which may differ from the
// whole pass's).
PassStart PassStartAt(std::span<const char16_t> text, std::uint32_t offset,
                      const TokenRules& rules, bool smartCR);

// Whether PassStartAt(`offset`) and the pass from there read no unit before `from`: the
// units back to the second line end before `offset`, and one that is not a CR before it,
// lie at `from` or after (for any later offset too). A part of a text copied or decoded
// from `from` on then lays out the pages from `offset` as the whole text does.
bool PassLooksBackWithin(std::span<const char16_t> text, std::size_t from, std::size_t offset);

// The first `pageLimit` pages from `start`, as if a page began there: row 0 starts at
// start.offset and the sentinel is the start of the page after the last one held, or the
// text length; the line ends those pages joined are recorded as Paginate records them. Reads
// only as far as those pages reach, so its cost does not depend on the length of the text.
void PaginateAhead(PageTable& table, std::span<const char16_t> text, const PageGeometry& geometry,
                   const TokenRules& rules, bool smartCR, const PassStart& start,
                   std::int32_t pageLimit);

}  // namespace layout
