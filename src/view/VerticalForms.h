#pragma once
// In vertical writing, punctuation and brackets are drawn with their vertical presentation
// forms (U+FE10..U+FE19, U+FE30..U+FE4F): the same cell, the glyph turned or moved for a
// column; the em dash and the box-drawing line, which lie along a line, are drawn as the
// upright lines U+FF5C and U+2502. Across the page (portrait and landscape) U+FF5C, which a
// text made for columns has for its dashes, is drawn as the em dash. Only what is drawn
// changes; BookText, offsets, find and copy keep the units the book has.

#include <string>
#include <string_view>

namespace view {

// The vertical presentation form of `unit`, or `unit` itself when it has none.
char16_t VerticalForm(char16_t unit);

// `text` with every unit in its vertical form: `text` itself when none has one, else a view
// of `buffer`, which then holds the result.
std::u16string_view VerticalForms(std::u16string_view text, std::u16string& buffer);

// The form `unit` is drawn in across the page, and the same for each unit of `text`.
char16_t HorizontalForm(char16_t unit);
std::u16string_view HorizontalForms(std::u16string_view text, std::u16string& buffer);

}  // namespace view
