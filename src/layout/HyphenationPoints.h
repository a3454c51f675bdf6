#pragma once
// Where a run of proportional text may be hyphenated: inside its words of Latin, Greek or
// Cyrillic letters, as the language's patterns allow.

#include <cstdint>
#include <span>
#include <vector>

#include "layout/Hyphenator.h"

namespace layout {

// The offsets of `text` inside the run [start, end) that it may be cut before, in
// increasing order, into `points`. Only a word of five letters or more, of one of those
// scripts, not all capitals and without a digit, is cut; never inside a grapheme cluster,
// and with at least the hyphenator's least number of letters on each side. A word spelt
// with combining marks is read in its composed form, as the patterns are written.
void HyphenationPoints(std::span<const char16_t> text, std::size_t start, std::size_t end,
                       const Hyphenator& hyphenator, std::vector<std::uint32_t>& points);

}  // namespace layout
