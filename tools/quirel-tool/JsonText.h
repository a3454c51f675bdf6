#pragma once
// Pieces of JSON output.

#include <string>
#include <string_view>

namespace tool {

// `text` as a JSON string literal, quotes included: UTF-16 made UTF-8 (a lone surrogate
// becomes U+FFFD), with quotes, backslashes and control characters escaped.
std::string JsonString(std::u16string_view text);

}  // namespace tool
