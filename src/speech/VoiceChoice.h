#pragma once
// Which of an engine's voices reads a language: the one the user chose for it, else one
// filed under the language, else one known by name where the engine files it under no
// language (speech-dispatcher files Mandarin, "cmn", so).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

struct VoiceEntry {
    std::string name;
    // The language the engine files the voice under, as a locale name ("ja_JP", "en_GB");
    // "C" or empty for none.
    std::string locale;
};

// The voice for `lang` (BCP 47): `chosen` when the engine has a voice of that name; else
// one filed under the language, of the region the tag names where there is one, a plain
// voice before its variants ("English+Alex"); else, for a language the engine may file
// under none, the voice whose name says it (zh: Mandarin, its pinyin voice first, which
// reads the tones). None when no voice speaks it.
std::optional<std::size_t> ChooseVoice(std::span<const VoiceEntry> voices, std::string_view lang,
                                       std::string_view chosen = {});

// The voices of `voices` that may read `lang`, in the order ChooseVoice prefers them: what
// the settings offer for the language.
std::vector<std::size_t> VoicesFor(std::span<const VoiceEntry> voices, std::string_view lang);

}  // namespace speech
