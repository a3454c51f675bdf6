#include "TextExport.h"

#include "layout/InlineCodes.h"
#include "platform/Utf.h"

namespace tool {

std::string ExportText(std::u16string_view text) {
    std::u16string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The units that steer layout rather than stand for text go, each code whole.
        if (text[i] == layout::kCodeStart || text[i] == layout::kSpanEnd) {
            i += layout::CodeUnitsAt({text.data(), text.size()}, i) - 1;
            continue;
        }
        char16_t unit = text[i];
        if (unit == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            unit = u'\n';
        }
        plain.push_back(unit);
    }
    return platform::Utf16ToUtf8(plain);
}

}  // namespace tool
