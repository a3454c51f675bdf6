#include "speech/SentenceLanguage.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <cctype>

namespace speech {
namespace {

struct ScriptCounts {
    bool kana = false;
    bool han = false;
    bool hangul = false;
    bool otherLetter = false;
};

ScriptCounts CountScripts(std::u16string_view text) {
    ScriptCounts counts;
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, length, c);
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &status);
        if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) counts.kana = true;
        else if (script == USCRIPT_HAN) counts.han = true;
        else if (script == USCRIPT_HANGUL) counts.hangul = true;
        else if (u_isalpha(c)) counts.otherLetter = true;
    }
    return counts;
}

bool IsCjk(std::string_view primary) {
    return primary == "zh" || primary == "ja" || primary == "ko";
}

// `language`, as the book writes it when it is the book's language.
std::string InBookTerms(std::string language, std::string_view bookLanguage) {
    if (PrimaryLanguage(bookLanguage) == language) return std::string(bookLanguage);
    return language;
}

}  // namespace

std::string PrimaryLanguage(std::string_view tag) {
    std::string primary;
    for (char c : tag) {
        if (c == '-' || c == '_') break;
        primary.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return primary;
}

std::string SentenceLanguage(std::u16string_view sentence, std::string_view bookLanguage,
                             std::string_view previous) {
    const ScriptCounts counts = CountScripts(sentence);
    const std::string book = PrimaryLanguage(bookLanguage);
    if (counts.kana) return InBookTerms("ja", bookLanguage);
    if (counts.hangul) return InBookTerms("ko", bookLanguage);
    if (counts.han) return InBookTerms(book == "ja" ? "ja" : "zh", bookLanguage);
    if (counts.otherLetter) {
        if (book.empty() || IsCjk(book)) return "en";
        return std::string(bookLanguage);
    }
    if (!previous.empty()) return std::string(previous);
    return book.empty() ? "en" : std::string(bookLanguage);
}

}  // namespace speech
