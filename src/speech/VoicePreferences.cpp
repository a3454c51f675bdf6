#include "speech/VoicePreferences.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "speech/SentenceLanguage.h"

namespace speech {
namespace {

constexpr int kSlowest = -100;
constexpr int kFastest = 100;

// Calls `take` with each "key=value" of `list`, split at ';'.
void ForEachPair(std::string_view list,
                 const std::function<void(std::string_view, std::string_view)>& take) {
    while (!list.empty()) {
        const std::string_view item = list.substr(0, list.find(';'));
        list.remove_prefix(std::min(list.size(), item.size() + 1));
        const std::size_t equals = item.find('=');
        if (equals == 0 || equals == std::string_view::npos) continue;
        take(item.substr(0, equals), item.substr(equals + 1));
    }
}

bool Storable(std::string_view text) { return text.find_first_of(";=") == std::string_view::npos; }

}  // namespace

std::map<std::string, LanguageVoice> ParseVoicePreferences(std::string_view voices,
                                                           std::string_view rates) {
    std::map<std::string, LanguageVoice> preferences;
    ForEachPair(voices, [&](std::string_view lang, std::string_view voice) {
        preferences[PrimaryLanguage(lang)].voice = std::string(voice);
    });
    ForEachPair(rates, [&](std::string_view lang, std::string_view rate) {
        int value = 0;
        const auto [end, error] = std::from_chars(rate.data(), rate.data() + rate.size(), value);
        if (error != std::errc{} || end != rate.data() + rate.size()) return;
        preferences[PrimaryLanguage(lang)].rate = std::clamp(value, kSlowest, kFastest);
    });
    return preferences;
}

void FormatVoicePreferences(const std::map<std::string, LanguageVoice>& preferences,
                            std::string& voices, std::string& rates) {
    voices.clear();
    rates.clear();
    for (const auto& [lang, preference] : preferences) {
        if (lang.empty() || !Storable(lang)) continue;
        if (!preference.voice.empty() && Storable(preference.voice))
            voices += (voices.empty() ? "" : ";") + lang + "=" + preference.voice;
        if (preference.rate != 0)
            rates += (rates.empty() ? "" : ";") + lang + "=" +
                     std::to_string(std::clamp(preference.rate, kSlowest, kFastest));
    }
}

LanguageVoice PreferenceFor(const std::map<std::string, LanguageVoice>& preferences,
                            std::string_view lang) {
    if (const auto found = preferences.find(PrimaryLanguage(lang)); found != preferences.end())
        return found->second;
    // Every other language: the rate kept for them, in the engine's voice.
    if (const auto others = preferences.find(std::string(kOtherLanguages)); others != preferences.end())
        return {{}, others->second.rate};
    return {};
}

}  // namespace speech
