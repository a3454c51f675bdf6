#include "speech/VoiceChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "speech/SentenceLanguage.h"

namespace speech {
namespace {

// Voices an engine may file under no language, by the start of their names, best first.
struct NamedVoices {
    std::string_view language;
    std::array<std::string_view, 2> names;
};
constexpr std::array<NamedVoices, 2> kUnfiledVoices = {{
    {"zh", {"Chinese (Mandarin, latin as Pinyin)", "Chinese (Mandarin"}},
    {"yue", {"Chinese (Cantonese", "Cantonese"}},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The region subtag of a tag ("tw" of "zh-Hant-TW"), lower case; empty when none.
std::string RegionOf(std::string_view tag) {
    std::size_t at = 0;
    for (std::size_t next; (next = tag.find_first_of("-_", at)) != std::string_view::npos;) {
        at = next + 1;
        const std::string_view part = tag.substr(at, tag.find_first_of("-_", at) - at);
        if (part.size() == 2) return Lower(part);
    }
    return {};
}

// How well `voice` reads `lang`; 0 for not at all, higher is better.
int Fit(const VoiceEntry& voice, std::string_view lang) {
    const std::string primary = PrimaryLanguage(lang);
    if (PrimaryLanguage(voice.locale) == primary && Lower(voice.locale) != "c") {
        int fit = 10;
        if (!RegionOf(lang).empty() && RegionOf(voice.locale) == RegionOf(lang)) fit += 4;
        if (voice.name.find('+') == std::string::npos) fit += 2;
        return fit;
    }
    for (const NamedVoices& named : kUnfiledVoices) {
        if (named.language != primary) continue;
        for (std::size_t i = 0; i < named.names.size(); ++i)
            if (voice.name.starts_with(named.names[i])) return 5 - static_cast<int>(i);
    }
    return 0;
}

}  // namespace

std::vector<std::size_t> VoicesFor(std::span<const VoiceEntry> voices, std::string_view lang) {
    std::vector<std::size_t> fitting;
    for (std::size_t i = 0; i < voices.size(); ++i)
        if (Fit(voices[i], lang) > 0) fitting.push_back(i);
    std::stable_sort(fitting.begin(), fitting.end(), [&](std::size_t a, std::size_t b) {
        return Fit(voices[a], lang) > Fit(voices[b], lang);
    });
    return fitting;
}

std::optional<std::size_t> ChooseVoice(std::span<const VoiceEntry> voices, std::string_view lang,
                                       std::string_view chosen) {
    if (!chosen.empty())
        for (std::size_t i = 0; i < voices.size(); ++i)
            if (voices[i].name == chosen) return i;
    const std::vector<std::size_t> fitting = VoicesFor(voices, lang);
    if (fitting.empty()) return std::nullopt;
    return fitting.front();
}

}  // namespace speech
