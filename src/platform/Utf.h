#pragma once
// Conversions between the UTF-8 of paths and UI texts and the UTF-16 of book text.

#include <string>
#include <string_view>

namespace platform {

// Invalid UTF-8 bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// Appends one code point (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);
// The number of code points in valid or invalid UTF-8 (each invalid byte counts as one).
std::size_t CountUtf8Chars(std::string_view utf8);
// True when every byte belongs to a well-formed sequence (no surrogates, no overlong forms).
bool IsValidUtf8(std::string_view utf8);

}  // namespace platform
