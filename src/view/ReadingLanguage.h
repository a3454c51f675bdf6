#pragma once
// The language a screen reader should speak the book in.

#include <cstdint>
#include <string>

namespace view {

// The book's own language tag; for a text decoded from a Chinese or Japanese legacy
// encoding (Encode 0, 1, 3, 4), which names none, the language of that encoding; else empty.
std::string ReadingLanguage(const std::string& declared, bool legacyText, std::uint32_t encode);

}  // namespace view
