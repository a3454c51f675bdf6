#pragma once
// Which language the interface speaks: the "Interface language" setting, or, when it is the
// system's, the desktop's locale as gettext reads it (LANGUAGE, then LC_ALL, LC_MESSAGES
// and LANG). The choice is made once, at start.

#include <array>
#include <string>
#include <string_view>

namespace settings {

// English, the language of the source texts.
inline constexpr std::string_view kEnglish = "en";

struct InterfaceLanguageChoice {
    std::string_view code;  // the stored setting and the translation's name
    std::string_view name;  // in the language itself, as the settings sheet lists it
};

// The languages the sheet offers after "the system's" (stored as ""), in order.
inline constexpr std::array<InterfaceLanguageChoice, 4> kInterfaceLanguages = {{
    {kEnglish, "English"},
    {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
    {"ja", "日本語"},
}};

// The locale variables as the process got them; unset and empty are alike.
struct LocaleEnvironment {
    std::string language;    // LANGUAGE: a ':'-separated list of preferences
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG

    static LocaleEnvironment FromProcess();
};

// A stored setting that is one of the codes above, or "" for anything else.
std::string_view KnownInterfaceLanguage(std::string_view setting);

// The language to show: the setting when it names one, else the first of the locale's
// languages that has a translation, else English. A "C" or "POSIX" locale is English
// whatever LANGUAGE says, as in gettext.
std::string_view ChooseInterfaceLanguage(std::string_view setting, const LocaleEnvironment& env);

}  // namespace settings
