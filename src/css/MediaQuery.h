#pragma once
// Whether a media query list (of @media, @import, or a link's or style element's media
// attribute) takes in the reader's screen.

#include <span>
#include <string_view>

#include "css/CssTokenizer.h"

namespace css {

// all, screen, a query of features alone, one that excludes another type ("not print"),
// or an empty list.
bool ForScreen(std::span<const Token> queries);
bool ForScreen(std::string_view queries);

}  // namespace css
