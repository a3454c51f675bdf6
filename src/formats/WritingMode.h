#pragma once
// The one piece of CSS the reader reads: whether a book asks for vertical writing
// (writing-mode: vertical-rl, or its -epub- and -webkit- forms) on its root or body.

#include <string_view>

namespace formats {

// Declarations of a style attribute.
bool StyleIsVertical(std::string_view declarations);
// A style sheet with a rule for html or body that sets vertical-rl, or one for a class
// of `rootClasses` (the classes the first document's html and body elements carry).
bool StyleSheetIsVertical(std::string_view css, std::string_view rootClasses = {});

}  // namespace formats
