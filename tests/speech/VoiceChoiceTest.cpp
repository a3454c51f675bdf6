#include <gtest/gtest.h>

#include <vector>

#include "speech/VoiceChoice.h"
#include "speech/VoicePreferences.h"

namespace {

using speech::VoiceEntry;

// Voices as speech-dispatcher's espeak-ng module lists them through Qt: Mandarin under no
// language, the Japanese voice under ja_JP, English in two regions with variants.
const std::vector<VoiceEntry> kVoices = {
    {"Bishnupriya Manipuri", "C"},
    {"Chinese (Mandarin, latin as English)", "C"},
    {"Chinese (Mandarin, latin as Pinyin)", "C"},
    {"English (Caribbean)+Alex", "en_US"},
    {"English (Caribbean)", "en_US"},
    {"English (Great Britain)", "en_GB"},
    {"Japanese", "ja_JP"},
};

TEST(VoiceChoice, ChoosesTheVoiceOfTheLanguage) {
    struct Case {
        const char* lang;
        const char* chosen;
        std::optional<std::size_t> voice;
    };
    const Case cases[] = {
        {"zh", "", 2},           // Mandarin by name, the pinyin voice that reads tones
        {"zh-TW", "", 2},
        {"ja", "", 6},
        {"en-GB", "", 5},        // the region asked for
        {"en", "", 4},           // a plain voice before its variant
        {"en", "English (Caribbean)+Alex", 3},
        {"en", "No such voice", 4},
        {"ko", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech::ChooseVoice(kVoices, c.lang, c.chosen), c.voice) << c.lang << " " << c.chosen;
    EXPECT_EQ(speech::VoicesFor(kVoices, "zh"), (std::vector<std::size_t>{2, 1}));
}

TEST(VoicePreferences, KeepsAVoiceAndARatePerLanguage) {
    auto preferences = speech::ParseVoicePreferences(
        "zh=Chinese (Mandarin, latin as Pinyin);ja-JP=Japanese;=x;bad", "zh=-20;en=250;ja=fast");
    EXPECT_EQ(speech::PreferenceFor(preferences, "zh-TW").voice, "Chinese (Mandarin, latin as Pinyin)");
    EXPECT_EQ(speech::PreferenceFor(preferences, "zh").rate, -20);
    EXPECT_EQ(speech::PreferenceFor(preferences, "ja").voice, "Japanese");
    EXPECT_EQ(speech::PreferenceFor(preferences, "ja").rate, 0);
    EXPECT_EQ(speech::PreferenceFor(preferences, "en").rate, 100);
    EXPECT_EQ(speech::PreferenceFor(preferences, "fr").voice, "");
    EXPECT_EQ(speech::PreferenceFor(preferences, "fr").rate, 0);
    preferences["*"] = {"Ignored", 30};
    EXPECT_EQ(speech::PreferenceFor(preferences, "fr").rate, 30) << "the other languages' rate";
    EXPECT_EQ(speech::PreferenceFor(preferences, "fr").voice, "") << "in the engine's voice";
    preferences.erase("*");

    preferences["ko"] = {"A;B", 5};
    std::string voices;
    std::string rates;
    speech::FormatVoicePreferences(preferences, voices, rates);
    EXPECT_EQ(voices, "ja=Japanese;zh=Chinese (Mandarin, latin as Pinyin)");
    EXPECT_EQ(rates, "en=100;ko=5;zh=-20");
    EXPECT_EQ(speech::ParseVoicePreferences(voices, rates).size(), 4u);
}

}  // namespace
