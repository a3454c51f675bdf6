#pragma once
// Texts of the settings sheet's Page page: the margins and the longest line of a chapter
// book's page, the two-page spread, and whether text books take the same page.

#include "resources/Text.h"

namespace resources {

inline constexpr Text kTextPagePage = QUIREL_TEXT("SettingsSheet", "Page");
inline constexpr Text kTextMargins = QUIREL_TEXT("SettingsSheet", "Margins:");
// After the number of ems.
inline constexpr Text kTextEmUnit = QUIREL_TEXT("SettingsSheet", " em");
inline constexpr Text kTextLineLength = QUIREL_TEXT("SettingsSheet", "Longest line:");
// After the number of characters.
inline constexpr Text kTextCharactersUnit = QUIREL_TEXT("SettingsSheet", " characters");
// The longest line set to 0: lines run across the whole page.
inline constexpr Text kTextWholePage = QUIREL_TEXT("SettingsSheet", "Whole page");
// %1: the ideographs of a line as long as the Latin characters chosen.
inline constexpr Text kTextIdeographLine =
    QUIREL_TEXT("SettingsSheet", "%1 ideographs in Chinese, Japanese and Korean books");
inline constexpr Text kTextTwoPages =
    QUIREL_TEXT("SettingsSheet", "Two pages side by side in a wide window");
inline constexpr Text kTextTextBookPage =
    QUIREL_TEXT("SettingsSheet", "The same page for text and packaged books");

}  // namespace resources
