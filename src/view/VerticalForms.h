#pragma once
// In vertical writing, punctuation and brackets are drawn with their vertical presentation
// forms (U+FE10..U+FE19, U+FE30..U+FE4F): the same cell, the glyph turned or moved for a
// column. Only what is drawn changes; BookText, offsets, find and copy keep the units the
// book has. The em dash is not here: vertical layout already turns it into U+FF5C in the
// text itself, as it turns the box-drawing line.

#include <string>
#include <string_view>

namespace view {

// The vertical presentation form of `unit`, or `unit` itself when it has none.
char16_t VerticalForm(char16_t unit);

// `text` with every unit in its vertical form: `text` itself when none has one, else a view
// of `buffer`, which then holds the result.
std::u16string_view VerticalForms(std::u16string_view text, std::u16string& buffer);

}  // namespace view
