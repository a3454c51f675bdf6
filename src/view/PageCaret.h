#pragma once
// The keyboard's caret on the page, for reading it a character or a line at a time: where a
// step takes it in the page's text, and whether the step left the page, so that the page
// turns and the caret goes on on the next (or previous) one.

#include <cstdint>

#include "view/PageText.h"

namespace view {

enum class CaretStep { NextCharacter, PreviousCharacter, NextLine, PreviousLine, LineStart, LineEnd };

struct CaretMove {
    std::int32_t index = 0;  // the caret's new place in the page's text
    int turn = 0;            // 1: on to the next page's start, -1: back to the previous page's end
    bool operator==(const CaretMove&) const = default;
};

// From `caret` (a unit of page.text(), which it stands on), one step. A line step keeps the
// distance from the line's start where the next line is long enough, else goes to its last
// unit.
// A step past the last unit or before the first turns the page.
CaretMove MoveCaret(const PageText& page, std::int32_t caret, CaretStep step);

}  // namespace view
