#include "layout/ParagraphDirection.h"

#include <algorithm>

#include "layout/CellWidths.h"
#include "layout/InlineCodes.h"

namespace layout {
namespace {

// A mark code of a letter that ends the line, as the tokenizer reads it.
bool EndsLine(char16_t kind, char16_t letter) {
    return kind == kCodeMark && letter != kMarkPlain && letter != kMarkTabStop;
}

bool IsBreakingLineEnd(char16_t unit, const TokenRules& rules) {
    return unit == kCarriageReturn && !rules.noLineFeed;
}

}  // namespace

bool RightToLeftFrom(std::span<const char16_t> text, std::uint32_t start, const TokenRules& rules) {
    if (rules.rightToLeftParagraphs) return true;
    const std::size_t end =
        std::min<std::size_t>(text.size(), std::size_t{start} + kParagraphLookAhead);
    unsigned isolates = 0;
    for (std::size_t at = start; at < end;) {
        const char16_t unit = text[at];
        if (unit == kCodeStart) {
            if (text.size() - at < 3 || EndsLine(text[at + 1], text[at + 2])) return false;
            at += CodeLength(text[at + 1], text[at + 2]);
            continue;
        }
        if (unit == kSpanEnd) {
            at += kSpanEndLength;
            continue;
        }
        if (IsBreakingLineEnd(unit, rules)) return false;
        const BidiClass bidi = ClassOf(CodePointAt(text, at)).bidi;
        at += CodePointLength(text, at);
        if (bidi == BidiClass::LRI || bidi == BidiClass::RLI || bidi == BidiClass::FSI)
            ++isolates;
        else if (bidi == BidiClass::PDI && isolates > 0)
            --isolates;
        else if (isolates == 0 && (bidi == BidiClass::L || IsRightToLeft(bidi)))
            return bidi != BidiClass::L;
    }
    return false;
}

std::uint32_t ParagraphStart(std::span<const char16_t> text, std::uint32_t offset,
                             const TokenRules& rules) {
    offset = static_cast<std::uint32_t>(std::min<std::size_t>(offset, text.size()));
    const std::uint32_t limit = offset > kParagraphLookBack ? offset - kParagraphLookBack : 0;
    for (std::uint32_t at = offset; at > limit; --at) {
        const std::uint32_t unit = at - 1;
        if (IsBreakingLineEnd(text[unit], rules)) return at;
        if (text[unit] != kCodeStart || text.size() - unit < 3 ||
            !EndsLine(text[unit + 1], text[unit + 2]))
            continue;
        const std::uint32_t codeEnd = unit + CodeLength(text[unit + 1], text[unit + 2]);
        if (codeEnd <= offset) return codeEnd;
    }
    return limit;
}

}  // namespace layout
