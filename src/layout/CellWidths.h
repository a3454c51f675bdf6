#pragma once
// Which characters take an ideograph cell. A text decoded from a Chinese or Japanese legacy
// encoding keeps the reader's old rule, every unit from U+00A1 on; any other text follows
// East Asian Width: W and F take a cell, A takes one in Chinese, Japanese or Korean text,
// and the rest is proportional, measured by the font in runs.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "layout/UnicodeClasses.h"

namespace layout {

enum class AmbiguousWidth : std::uint8_t {
    ByNeighbours,  // as the nearest letter or cell character of the same line is set
    Cell,          // the book or element is in Chinese, Japanese or Korean
    Proportional,  // it is in another language
};

// Cell for a tag of Chinese, Japanese or Korean, ByNeighbours for none (or "und"),
// Proportional for any other language.
AmbiguousWidth AmbiguousWidthFor(std::string_view languageTag);

struct WidthRules {
    bool unicode = false;  // false: every unit from U+00A1 on takes a cell
    AmbiguousWidth ambiguous = AmbiguousWidth::ByNeighbours;
    // The language the book declares (a BCP 47 tag), which also says how its words are
    // hyphenated; empty when it names none.
    std::string language = {};
    // In vertical writing every character takes a cell and stands upright, Latin letters
    // and digits too (text-orientation: upright), instead of runs turned on their side.
    bool uprightInVertical = false;
    // Every paragraph runs right to left, whatever letter it begins with: the book is in a
    // language written so (UAX #9's HL1, as a document's own direction is).
    bool rightToLeftParagraphs = false;
};

// The units that take a cell whatever stands around them, a bit a unit as the tokenizer's
// plain-ideograph tables: W and F, and A when `ambiguous` is Cell; never a surrogate or a
// unit that extends the cluster before it.
using CellBits = std::array<std::uint64_t, 0x10000 / 64>;
const CellBits& CellBitsFor(AmbiguousWidth ambiguous);

// The code point at `at` (a surrogate pair read whole, a lone surrogate as itself).
char32_t CodePointAt(std::span<const char16_t> text, std::size_t at);
// The units of the code point at `at`: 1 or 2.
std::size_t CodePointLength(std::span<const char16_t> text, std::size_t at);

// Whether the character at `at` (of classes `c`) takes a cell under unicode rules.
bool TakesCell(std::span<const char16_t> text, std::size_t at, const CharClass& c,
               AmbiguousWidth ambiguous);

// The end of the grapheme cluster that starts at `at`, no further than `end`: the code
// point, its combining marks and variation selectors, and what a ZWJ joins to it.
std::size_t ClusterEnd(std::span<const char16_t> text, std::size_t at, std::size_t end);

}  // namespace layout
