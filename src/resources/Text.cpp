/*
 * Gives the user-facing form of a text: its translation if a translator is installed, otherwise a
 * copy of the source.
 */
#include "resources/Text.h"

#include "platform/Services.h"

namespace resources {

std::string Shown(const Text& text) {
    // An empty text never reaches the translator.
    if (text.source.empty()) return {};
    if (auto translate = platform::CurrentServices().translate)
        return translate(text.context, text.source.data());
    return std::string(text.source);
}

}  // namespace resources
