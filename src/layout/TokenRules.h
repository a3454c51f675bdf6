#pragma once
// What the tokenizer reads besides the text, fixed for one pass.

#include <climits>
#include <cstdint>
#include <memory>

#include "layout/CellWidths.h"
#include "layout/Hyphenator.h"
#include "layout/PageGeometry.h"
#include "layout/PictureCatalog.h"
#include "layout/RunWidths.h"
#include "platform/ColorRef.h"
#include "settings/ReaderSettings.h"

namespace layout {

struct TokenRules {
    const std::int32_t* charWidths = nullptr;  // kNarrowCount advances
    std::int32_t wideAdvance = 0;
    std::int32_t baseLineHeight = 0;
    std::int32_t charSpace = 0;
    std::int32_t lineSpace = 0;
    platform::ColorRef fontColor = 0;
    platform::ColorRef hyperColor = 0;
    platform::ColorRef nameColor = 0;
    bool useFontColor = true;
    bool noLineFeed = false;     // the Justify setting: no line end breaks a line
    bool lineBreakRules = false; // Chinese and Japanese marks that may not start or end a line
    // A run of letters is read no further once it is wider than this (a line's width): the
    // line ends inside it anyway, and a book of one endless word stays one pass.
    std::int64_t widestWord = INT64_MAX;
    Orientation orientation = Orientation::Portrait;
    const PictureCatalog* pictures = nullptr;  // borrowed; none for books without pictures
    // Unicode widths, shaped runs and UAX #14 (the cells below and the run widths are set),
    // or the old rule of a text in a CJK legacy encoding (both null).
    const CellBits* cells = nullptr;
    AmbiguousWidth ambiguous = AmbiguousWidth::ByNeighbours;
    std::shared_ptr<RunWidths> runWidths;
    bool uprightLetters = false;  // vertical writing with every character upright in a cell
    bool rightToLeftParagraphs = false;  // see WidthRules
    // Under unicode rules, with the Hyphenate setting on: the patterns of the book's
    // language, by which a word that does not fit a line's end is cut. Null: none is.
    std::shared_ptr<const Hyphenator> hyphenator;
    bool Unicode() const { return cells != nullptr; }
};

// The rules for `geometry` (which must outlive them) and the settings in force; `runWidths`
// null for a text under the legacy rule. The hyphenator comes from the installed
// dictionaries for `widths.language`.
TokenRules MakeTokenRules(const PageGeometry& geometry, const settings::ReaderSettings& settings,
                          const PictureCatalog* pictures, const WidthRules& widths = {},
                          std::shared_ptr<RunWidths> runWidths = {});

}  // namespace layout
