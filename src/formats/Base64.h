#pragma once
// Base64 as XML documents carry it: white space anywhere is skipped, as is anything after
// the padding.

#include <string>
#include <string_view>

namespace formats {

// The decoded bytes; empty when a character is not of the alphabet.
std::string DecodeBase64(std::string_view text);
// `bytes` in the standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

}  // namespace formats
