#include "speech/RubyReading.h"

#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace speech {
namespace {

constexpr char16_t kBaseMark = u'\uFF5C';        // ｜
constexpr char16_t kAozoraOpen = u'\u300A';      // 《
constexpr char16_t kAozoraClose = u'\u300B';     // 》
constexpr char16_t kShownOpen = u'\uFF08';       // （
constexpr char16_t kShownClose = u'\uFF09';      // ）
// Longer than any reading a word is given; an aside in brackets is no reading.
constexpr std::uint32_t kLongestReading = 40;

bool IsKana(char16_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || c == u'\u30FC' ||
           c == u'\u30FB';
}

// Past the ideographs from `at`.
std::uint32_t BaseEnd(std::u16string_view text, std::uint32_t at) {
    auto i = static_cast<std::int32_t>(at);
    const auto length = static_cast<std::int32_t>(text.size());
    while (i < length) {
        std::int32_t next = i;
        UChar32 c = 0;
        U16_NEXT(text.data(), next, length, c);
        if (!IsRubyBase(static_cast<char32_t>(c))) break;
        i = next;
    }
    return static_cast<std::uint32_t>(i);
}

// The bracketed reading at `open`, closed by `close`; `kanaOnly` refuses any other letter.
std::optional<RubySpan> Bracketed(std::u16string_view text, std::uint32_t open, char16_t close,
                                  bool kanaOnly) {
    const std::uint32_t start = open + 1;
    for (std::uint32_t i = start; i < text.size() && i - start <= kLongestReading; ++i) {
        if (text[i] == close) {
            if (i == start) return std::nullopt;
            return RubySpan{i + 1, start, i};
        }
        if (kanaOnly ? !IsKana(text[i]) : text[i] < u' ') return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool IsRubyBase(char32_t c) {
    if (c == U'\u3005' || c == U'\u3006' || c == U'\u30F5' || c == U'\u30F6') return true;
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN;
}

std::optional<RubySpan> RubyAt(std::u16string_view text, std::uint32_t at) {
    if (at >= text.size()) return std::nullopt;
    if (text[at] == kBaseMark) {
        // The mark says where the base begins; it may hold kana and letters too.
        for (std::uint32_t i = at + 1; i < text.size() && i - at <= kLongestReading; ++i)
            if (text[i] == kAozoraOpen) return Bracketed(text, i, kAozoraClose, false);
        return std::nullopt;
    }
    const std::uint32_t end = BaseEnd(text, at);
    if (end == at || end >= text.size()) return std::nullopt;
    if (text[end] == kAozoraOpen) return Bracketed(text, end, kAozoraClose, false);
    if (text[end] == kShownOpen) return Bracketed(text, end, kShownClose, true);
    return std::nullopt;
}

}  // namespace speech
