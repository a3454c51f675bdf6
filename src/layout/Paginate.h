#pragma once

#include <cstdint>
#include <span>

#include "layout/PageGeometry.h"
#include "layout/PageTable.h"
#include "layout/TokenRules.h"

namespace layout {

// Runs the tokenizer over the whole of `text` once and records each page's start, colour
// and link state in `table` (current page 0). Rewrites `text` in place: line ends joined by
// smart line feed (`smartCR`, from the first line break on) and the vertical-display
// substitutions of the orientation.
void Paginate(PageTable& table, std::span<char16_t> text, const PageGeometry& geometry,
              const TokenRules& rules, bool smartCR);

}  // namespace layout
