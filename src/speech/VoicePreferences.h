#pragma once
// The voice and rate the user chose for each language read aloud, as the settings keep
// them: SpeechVoices "zh=Chinese (Mandarin, latin as Pinyin);ja=Japanese" and
// SpeechRates "zh=-20;ja=10" (percent of the engine's range, -100 to 100).

#include <map>
#include <string>
#include <string_view>

namespace speech {

struct LanguageVoice {
    std::string voice;  // empty: the engine's choice (ChooseVoice)
    int rate = 0;
};

// The key of the rate of every language without one of its own.
inline constexpr std::string_view kOtherLanguages = "*";

// Keyed by primary language ("zh", "ja", …); malformed entries are passed over and rates
// are clamped to -100..100.
std::map<std::string, LanguageVoice> ParseVoicePreferences(std::string_view voices,
                                                           std::string_view rates);
// Both settings for `preferences`; a voice whose name holds ';' or '=' is not kept.
void FormatVoicePreferences(const std::map<std::string, LanguageVoice>& preferences,
                            std::string& voices, std::string& rates);
// The preference for the language of `lang` (BCP 47); else the engine's choice at the rate
// of kOtherLanguages, or at its rate 0.
LanguageVoice PreferenceFor(const std::map<std::string, LanguageVoice>& preferences,
                            std::string_view lang);

}  // namespace speech
