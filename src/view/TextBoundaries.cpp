#include "view/TextBoundaries.h"

#include <unicode/ubrk.h>

#include <algorithm>

namespace view {
namespace {

UBreakIteratorType IteratorType(TextPiece piece) {
    switch (piece) {
        case TextPiece::Word: return UBRK_WORD;
        case TextPiece::Sentence: return UBRK_SENTENCE;
        default: return UBRK_CHARACTER;
    }
}

// A unit a piece when ICU cannot open its iterator.
TextSpan IcuPieceAt(std::u16string_view text, std::int32_t index, TextPiece piece,
                    const std::string& language) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaks =
        ubrk_open(IteratorType(piece), language.c_str(), reinterpret_cast<const UChar*>(text.data()),
                  static_cast<std::int32_t>(text.size()), &status);
    TextSpan span{index, index + 1};
    if (U_SUCCESS(status)) {
        const std::int32_t end = ubrk_following(breaks, index);
        const std::int32_t start = ubrk_preceding(breaks, end == UBRK_DONE ? index + 1 : end);
        if (start != UBRK_DONE && end != UBRK_DONE) span = {start, end};
    }
    ubrk_close(breaks);
    return span;
}

TextSpan ParagraphAt(std::u16string_view text, std::int32_t index) {
    const std::size_t before = index == 0 ? std::u16string_view::npos : text.rfind(u'\n', index - 1);
    const std::size_t feed = text.find(u'\n', index);
    const auto start = static_cast<std::int32_t>(before == std::u16string_view::npos ? 0 : before + 1);
    const auto end =
        static_cast<std::int32_t>(feed == std::u16string_view::npos ? text.size() : feed + 1);
    return {start, end};
}

}  // namespace

TextSpan PieceAt(std::u16string_view text, std::int32_t index, TextPiece piece,
                 const std::string& language) {
    const auto size = static_cast<std::int32_t>(text.size());
    if (index < 0) return {0, 0};
    if (index >= size) return {size, size};
    if (piece == TextPiece::Paragraph) return ParagraphAt(text, index);
    return IcuPieceAt(text, index, piece, language);
}

}  // namespace view
