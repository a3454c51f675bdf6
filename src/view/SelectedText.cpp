#include "view/SelectedText.h"

#include <algorithm>

#include "layout/InlineCodes.h"

namespace view {
namespace {

// A code is dropped whole: a five-unit mark (a rule, a line-ending mark) would otherwise
// leave its last unit in the copy, as a stray character or a zero that cuts it short.
std::size_t CodeLengthAt(std::span<const char16_t> text, std::size_t at) {
    if (text[at] == layout::kSpanEnd) return layout::kSpanEndLength;
    if (text.size() - at < 3) return text.size() - at;
    return layout::CodeLength(text[at + 1], text[at + 2]);
}

}  // namespace

std::u16string SelectedText(std::span<const char16_t> text, std::uint32_t selStart,
                            std::uint32_t selEnd) {
    std::u16string copy;
    const std::size_t end = std::min<std::size_t>(selEnd, text.size());
    for (std::size_t i = selStart; i < end;) {
        const char16_t unit = text[i];
        if (unit == 0) break;
        if (unit == layout::kCodeStart || unit == layout::kSpanEnd) {
            i += CodeLengthAt(text, i);
            continue;
        }
        copy += unit;
        ++i;
    }
    return copy;
}

}  // namespace view
