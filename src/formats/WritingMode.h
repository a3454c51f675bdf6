#pragma once
// The pieces of CSS the reader reads of a whole book: whether it asks for vertical writing
// (writing-mode: vertical-rl, or its -epub- and -webkit- forms) on its root or body, and
// whether it sets its letters upright in vertical lines (text-orientation: upright).

#include <string_view>

namespace formats {

// Declarations of a style attribute.
bool StyleIsVertical(std::string_view declarations);
bool StyleIsUpright(std::string_view declarations);
// A style sheet with a rule for html or body that sets vertical-rl, or one for a class
// of `rootClasses` (the classes the first document's html and body elements carry).
bool StyleSheetIsVertical(std::string_view css, std::string_view rootClasses = {});
// The same for text-orientation: upright.
bool StyleSheetIsUpright(std::string_view css, std::string_view rootClasses = {});

}  // namespace formats
