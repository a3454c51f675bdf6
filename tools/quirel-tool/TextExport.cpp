#include "TextExport.h"

#include "platform/Utf.h"

namespace tool {
namespace {

// The one filter for units that steer layout rather than stand for text: the inline
// codes of packaged books and the JoinedLine mark of smart line feed belong here once
// they exist.
bool IsLayoutUnit(char16_t) { return false; }

}  // namespace

std::string ExportText(std::u16string_view text) {
    std::u16string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (IsLayoutUnit(unit)) continue;
        if (unit == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            unit = u'\n';
        }
        plain.push_back(unit);
    }
    return platform::Utf16ToUtf8(plain);
}

}  // namespace tool
