#include "view/SelectedText.h"

#include <algorithm>

#include "layout/InlineCodes.h"

namespace view {

std::u16string SelectedText(std::span<const char16_t> text, std::uint32_t selStart,
                            std::uint32_t selEnd) {
    std::u16string copy;
    const std::size_t end = std::min<std::size_t>(selEnd, text.size());
    for (std::size_t i = selStart; i < end;) {
        const char16_t unit = text[i];
        if (unit == 0) break;
        if (unit == layout::kCodeStart || unit == layout::kSpanEnd) {
            // A code is dropped whole: a five-unit mark (a rule, a line-ending mark) would
            // otherwise leave its last unit in the copy, as a stray character or a zero.
            i += layout::CodeUnitsAt(text, i);
            continue;
        }
        copy += unit;
        ++i;
    }
    return copy;
}

}  // namespace view
