#pragma once
// Texts of reading aloud: what is said when it cannot read, and its settings page.

#include "resources/Text.h"

namespace resources {

inline constexpr Text kTextNoSpeechEngine = QUIREL_TEXT(
    "Speech",
    "Read Aloud needs a speech engine, and none is installed.\n\nInstall the Debian packages "
    "qt6-speech-speechd-plugin, speech-dispatcher and speech-dispatcher-espeak-ng, then "
    "start Quirel again.");
// %1: the language's name.
inline constexpr Text kTextNoVoice = QUIREL_TEXT(
    "Speech",
    "No installed voice reads %1.\n\nInstall the Debian package speech-dispatcher-espeak-ng "
    "(espeak-ng's voices for Chinese, Japanese, English and many more) or another voice of "
    "speech-dispatcher.");
// %1: the engine's own account.
inline constexpr Text kTextSpeechFailed =
    QUIREL_TEXT("Speech", "The speech engine stopped reading: %1");

inline constexpr Text kTextSpeechPage = QUIREL_TEXT("Speech", "Read Aloud");
inline constexpr Text kTextSpeechVoice = QUIREL_TEXT("Speech", "Voice");
inline constexpr Text kTextSpeechRate = QUIREL_TEXT("Speech", "Rate");
inline constexpr Text kTextSpeechEnginesChoice = QUIREL_TEXT("Speech", "The engine's choice");
inline constexpr Text kTextSpeechOtherLanguages = QUIREL_TEXT("Speech", "Other languages");
inline constexpr Text kTextSpeechNoEngine =
    QUIREL_TEXT("Speech", "No speech engine is installed.");

}  // namespace resources
