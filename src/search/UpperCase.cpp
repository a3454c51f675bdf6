#include "search/UpperCase.h"

#include <locale.h>
#include <wctype.h>

namespace search {
namespace {

// The C library's Unicode case table; the process locale may be plain "C", which knows
// ASCII only, so the UTF-8 one is asked for by name.
locale_t UnicodeLocale() {
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

char32_t Capital(char32_t c) {
    if (locale_t locale = UnicodeLocale())
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale));
    return c >= U'a' && c <= U'z' ? c - 0x20 : c;
}

// The code point at `i` and, in `units`, how many units it takes; a lone surrogate stands
// for itself and has no capital.
char32_t CodePointAt(std::u16string_view text, std::size_t i, std::size_t& units) {
    char32_t high = text[i];
    units = 1;
    if (high < 0xD800 || high > 0xDBFF || i + 1 >= text.size()) return high;
    char32_t low = text[i + 1];
    if (low < 0xDC00 || low > 0xDFFF) return high;
    units = 2;
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

std::u16string UpperCase(std::u16string_view text) {
    std::u16string upper;
    upper.reserve(text.size());
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); i += units)
        AppendUtf16(upper, Capital(CodePointAt(text, i, units)));
    return upper;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return UpperCase(a) == UpperCase(b);
}

}  // namespace search
