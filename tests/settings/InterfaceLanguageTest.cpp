// Which translation the interface loads, from the setting and the locale variables.

#include "settings/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include "platform/FileRegistry.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace {

using settings::ChooseInterfaceLanguage;
using settings::LocaleEnvironment;

// A known setting decides alone. Otherwise the locale is the first non-empty one of LC_ALL,
// LC_MESSAGES and LANG, and a LANGUAGE list goes before it unless that locale is C or POSIX. A
// LANGUAGE list without a match ends in English and does not fall back to the locale: "de:fr" with
// LANG ja_JP.UTF-8 gives "en".
TEST(InterfaceLanguage, ChosenFromTheSettingThenTheLocale) {
    struct Case {
        const char* what;
        const char* setting;
        // The rows fill this in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        LocaleEnvironment env;
        const char* expected;
    };
    const Case cases[] = {
        {"LANG alone", "", {"", "", "", "zh_CN.UTF-8"}, "zh_CN"},
        {"Taiwan", "", {"", "", "", "zh_TW.UTF-8"}, "zh_TW"},
        {"Hong Kong reads traditional characters", "", {"", "", "", "zh_HK.UTF-8"}, "zh_TW"},
        {"script names", "", {"", "", "", "zh_Hant_TW"}, "zh_TW"},
        {"Singapore reads simplified ones", "", {"", "", "", "zh_SG.GBK"}, "zh_CN"},
        {"Japanese with a codeset", "", {"", "", "", "ja_JP.eucJP"}, "ja"},
        {"a language without a translation", "", {"", "", "", "de_DE.UTF-8"}, "en"},
        {"nothing set", "", {"", "", "", ""}, "en"},
        {"C.UTF-8", "", {"", "", "", "C.UTF-8"}, "en"},
        {"LC_ALL before LANG", "", {"", "ja_JP.UTF-8", "", "zh_CN.UTF-8"}, "ja"},
        {"LC_MESSAGES before LANG", "", {"", "", "zh_TW.UTF-8", "ja_JP.UTF-8"}, "zh_TW"},
        {"LC_ALL before LC_MESSAGES", "", {"", "zh_CN.UTF-8", "ja_JP.UTF-8", ""}, "zh_CN"},
        {"LANGUAGE before the locale", "", {"ja:zh_CN", "", "", "zh_CN.UTF-8"}, "ja"},
        {"LANGUAGE's first that has one", "", {"de:fr:zh_TW:ja", "", "", "de_DE.UTF-8"}, "zh_TW"},
        {"English in LANGUAGE stops the search", "", {"en_GB:ja", "", "", "ja_JP.UTF-8"}, "en"},
        {"LANGUAGE with none of ours", "", {"de:fr", "", "", "ja_JP.UTF-8"}, "en"},
        {"LANGUAGE is ignored under C", "", {"ja", "C", "", ""}, "en"},
        {"LANGUAGE is ignored under POSIX", "", {"ja", "", "", "POSIX"}, "en"},
        {"the setting wins", "ja", {"zh_TW", "zh_CN.UTF-8", "", ""}, "ja"},
        {"English as a setting", "en", {"", "", "", "zh_CN.UTF-8"}, "en"},
        {"a setting not known is the system's", "ko", {"", "", "", "zh_TW.UTF-8"}, "zh_TW"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseInterfaceLanguage(c.setting, c.env), c.expected) << c.what;
    }
}

// The round trip uses a known code first and an unknown one after it, since Load accepts only
// codes it knows.
TEST(InterfaceLanguage, StoredAsChosenAndReadBackOnlyWhenKnown) {
    testing_support::TempDir dir;
    const std::string path = dir.File("registry.reg");
    {
        // The inner scope ends this registry before the file is opened again, so the value has to
        // come from the file.
        platform::FileRegistry registry(path);
        settings::ReaderSettings settings;
        settings.InterfaceLanguage = "zh_TW";
        settings.SaveAll(registry);
    }
    platform::FileRegistry registry(path);
    settings::ReaderSettings loaded;
    loaded.Load(registry);
    EXPECT_EQ(loaded.InterfaceLanguage, "zh_TW");

    // A text that is no language code, shaped like a path, must not come out of Load as a
    // language.
    loaded.InterfaceLanguage = "../../etc/passwd";
    loaded.SaveAll(registry);
    settings::ReaderSettings again;
    // Set to a known language first, so the empty result shows that Load resets the field and does
    // not merely leave it alone.
    again.InterfaceLanguage = "ja";
    again.Load(registry);
    EXPECT_EQ(again.InterfaceLanguage, "") << "an unknown stored value reads as the system's";
}

}  // namespace
