#include "TextExport.h"

#include "layout/InlineCodes.h"
#include "platform/Utf.h"

namespace tool {
namespace {

// Units that steer layout rather than stand for text, from `at`: 0 when the unit is text.
// Codes are skipped whole, by the widths the tokenizer reads them with.
std::size_t LayoutUnits(std::u16string_view text, std::size_t at) {
    switch (text[at]) {
        case layout::kCodeStart: {
            const char16_t kind = at + 1 < text.size() ? text[at + 1] : 0;
            const char16_t letter = at + 2 < text.size() ? text[at + 2] : 0;
            return layout::CodeLength(kind, letter);
        }
        case layout::kSpanEnd: return layout::kSpanEndLength;
        default: return 0;
    }
}

}  // namespace

std::string ExportText(std::u16string_view text) {
    std::u16string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::size_t skipped = LayoutUnits(text, i); skipped > 0) {
            i += skipped - 1;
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
