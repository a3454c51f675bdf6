#pragma once
// A text the user reads, in its English source form and with the context its translations
// are filed under. The core only ever holds the source; the front end looks up the
// translation when it shows the text, so nothing the reader stores depends on the language.
//
// QUIREL_TEXT("Context", "Source") is how a text is written: the translation tools gather
// every such pair from the sources (scripts/update-translations.sh). Both arguments must be
// string literals.

#include <string>
#include <string_view>

namespace resources {

struct Text {
    const char* context = "";
    std::string_view source;  // UTF-8, a literal (so it is NUL-terminated)
};

// `text` as the user reads it: through the translation the front end installed in
// platform::Services, else the source.
std::string Shown(const Text& text);

}  // namespace resources

#define QUIREL_TEXT(context, source) (::resources::Text{context, source})
