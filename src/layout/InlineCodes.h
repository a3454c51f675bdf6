#pragma once
// The control units a book text may carry besides printable characters. Argument units are
// raw 16-bit values, not characters.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace layout {

inline constexpr char16_t kCodeStart = 0x0001;  // then a kind unit and two or three more
inline constexpr char16_t kSpanEnd = 0x0002;    // then the kind that ends and one unread unit
inline constexpr char16_t kTab = 0x0009;
inline constexpr char16_t kCarriageReturn = 0x000D;
inline constexpr char16_t kFirstWide = 0x00A1;  // from here on every unit is a wide character

// Kinds after kCodeStart.
inline constexpr char16_t kCodeChapterLink = 0x0000;
inline constexpr char16_t kCodeNameLink = 0x0001;
inline constexpr char16_t kCodeNameTag = 0x0003;
inline constexpr char16_t kCodePicture = 0x0004;
inline constexpr char16_t kCodeMark = 0x0006;
inline constexpr char16_t kCodeFontColor = 0x0007;

// Letters after kCodeStart kCodeMark.
inline constexpr char16_t kMarkPlain = u'b';
inline constexpr char16_t kMarkTabStop = u'd';
inline constexpr char16_t kMarkRule = u'r';

// Kinds after kSpanEnd; any other kind ends a link.
inline constexpr char16_t kEndNameTag = 0x0003;
inline constexpr char16_t kEndFontColor = 0x0007;

// Units of a code that starts with kCodeStart: a 'b' or 'd' mark and every other kind take
// four, every other mark letter takes five.
inline constexpr std::uint32_t CodeLength(char16_t kind, char16_t letter) {
    if (kind != kCodeMark) return 4;
    return letter == kMarkPlain || letter == kMarkTabStop ? 4 : 5;
}
inline constexpr std::uint32_t kSpanEndLength = 3;

// Units the code at `at` (a kCodeStart or kSpanEnd unit) takes, never past the text's end.
inline std::size_t CodeUnitsAt(std::span<const char16_t> text, std::size_t at) {
    std::size_t length = kSpanEndLength;
    if (text[at] == kCodeStart) {
        const char16_t kind = at + 1 < text.size() ? text[at + 1] : 0;
        const char16_t letter = at + 2 < text.size() ? text[at + 2] : 0;
        length = CodeLength(kind, letter);
    }
    return std::min(length, text.size() - at);
}

// Smart line feed's look-ahead and the copy of a selection step over codes by these fixed
// widths, whatever the code's kind.
inline constexpr std::uint32_t kLookAheadCodeStartSkip = 5;
inline constexpr std::uint32_t kLookAheadSpanEndSkip = 4;

}  // namespace layout

namespace layout {

// The units of the code at `at` of `text` (a kCodeStart or kSpanEnd code, cut short where
// the text ends); 0 when no code starts there.
inline std::uint32_t CodeUnitsAt(std::u16string_view text, std::uint32_t at) {
    if (at >= text.size()) return 0;
    std::uint32_t length = 0;
    if (text[at] == kSpanEnd) length = kSpanEndLength;
    else if (text[at] == kCodeStart && at + 2 < text.size()) length = CodeLength(text[at + 1], text[at + 2]);
    else if (text[at] == kCodeStart) length = 4;
    const auto left = static_cast<std::uint32_t>(text.size() - at);
    return length < left ? length : left;
}

}  // namespace layout
