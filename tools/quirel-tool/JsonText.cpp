/*
 * Builds a quoted JSON string by converting the text to UTF-8 and escaping it byte by byte.
 */
#include "JsonText.h"

#include <cstdio>

#include "platform/Utf.h"

namespace tool {

std::string JsonString(std::u16string_view text) {
    std::string out = "\"";
    for (char c : platform::Utf16ToUtf8(text)) {
        // Where char is signed, the bytes of non-ASCII characters are negative and would pass the
        // test for control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace tool
