/*
 * Turns the language setting and the locale variables into the code of one translation. A setting
 * that names a known language wins at once; otherwise the messages locale decides whether
 * translation is wanted at all, and LANGUAGE, when set, decides which. The views returned point at
 * constants, never at the arguments, so they stay valid after the setting and the environment are
 * gone.
 */
#include "settings/InterfaceLanguage.h"

#include <cstdlib>

#include "platform/AsciiCase.h"

namespace settings {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// "zh_TW.UTF-8@stroke" → "zh_TW"
std::string_view WithoutCodeset(std::string_view locale) {
    // Without a '.' or '@' the search gives npos, and substr then keeps the whole name.
    return locale.substr(0, locale.find_first_of(".@"));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           platform::EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

// "C.UTF-8" counts too, as its codeset is cut first. An empty name means that no locale is set and
// is treated as "C".
bool IsPlainC(std::string_view locale) {
    const std::string_view name = WithoutCodeset(locale);
    return name.empty() || name == "C" || name == "POSIX";
}

// The translation that serves `locale` ("zh_HK" is read in traditional characters, "zh"
// alone and "zh_SG" in simplified ones), or "" when there is none.
std::string_view TranslationFor(std::string_view locale) {
    const std::string_view name = WithoutCodeset(locale);
    if (StartsWith(name, "en")) return kEnglish;
    if (StartsWith(name, "ja")) return "ja";
    if (!StartsWith(name, "zh")) return {};
    // The traditional names must be tried before the fallback below, which takes any other name
    // that starts with "zh".
    for (std::string_view traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
        if (StartsWith(name, traditional)) return "zh_TW";
    }
    return "zh_CN";
}

// The first of the locale variables that is set, as setlocale reads them.
std::string_view MessagesLocale(const LocaleEnvironment& env) {
    if (!env.lcAll.empty()) return env.lcAll;
    if (!env.lcMessages.empty()) return env.lcMessages;
    return env.lang;
}

}  // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

std::string_view KnownInterfaceLanguage(std::string_view setting) {
    for (const InterfaceLanguageChoice& choice : kInterfaceLanguages) {
        // The table's own code is returned rather than the equal setting, whose text may not live
        // as long.
        if (choice.code == setting) return choice.code;
    }
    return {};
}

std::string_view ChooseInterfaceLanguage(std::string_view setting, const LocaleEnvironment& env) {
    if (std::string_view known = KnownInterfaceLanguage(setting); !known.empty()) return known;
    const std::string_view locale = MessagesLocale(env);
    // This test comes before LANGUAGE is looked at: with LANG=C, LANGUAGE=ja still gives English.
    if (IsPlainC(locale)) return kEnglish;
    if (env.language.empty()) {
        const std::string_view found = TranslationFor(locale);
        return found.empty() ? kEnglish : found;
    }
    // A LANGUAGE list replaces the locale instead of adding to it. "fr:zh_HK:en" passes over "fr"
    // and gives "zh_TW"; "fr" alone gives English even when LANG is "ja_JP.UTF-8".
    std::string_view list = env.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view found = TranslationFor(list.substr(0, colon));
        if (!found.empty()) return found;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return kEnglish;
}

}  // namespace settings
