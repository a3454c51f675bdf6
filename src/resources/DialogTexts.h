#pragma once
// Texts of the settings sheet's pages (dialogs 144 General, 148 Advanced, 145 Zip File,
// 143 File Association) and of the folder browser (dialog 113), which carry no string
// number. Each is the label of the control named beside it.

#include <string_view>

#include "resources/Text.h"

namespace resources {

// Page captions.
inline constexpr Text kTextGeneralPage = QUIREL_TEXT("SettingsSheet", "General");
inline constexpr Text kTextAdvancedPage = QUIREL_TEXT("SettingsSheet", "Advanced");
inline constexpr Text kTextZipFilePage = QUIREL_TEXT("SettingsSheet", "Zip File");
inline constexpr Text kTextAssociationPage = QUIREL_TEXT("SettingsSheet", "File Association");

// General.
inline constexpr Text kTextEncode = QUIREL_TEXT("SettingsSheet", "Encode:");  // 1000
inline constexpr Text kTextFontSize = QUIREL_TEXT("SettingsSheet", "Font Size:");  // 1001
inline constexpr Text kTextFontType = QUIREL_TEXT("SettingsSheet", "Font Type:");  // 1002
inline constexpr Text kTextLineSpace = QUIREL_TEXT("SettingsSheet", "Line Space:");  // 1014, 1015
inline constexpr Text kTextCharSpace = QUIREL_TEXT("SettingsSheet", "Char Space:");  // 1013, 1017
inline constexpr Text kTextFontColor = QUIREL_TEXT("SettingsSheet", "Font Color:");  // 1020
inline constexpr Text kTextBackground = QUIREL_TEXT("SettingsSheet", "Background:");  // 1021
inline constexpr Text kTextOrientation =  // 1045, 1046, 1047
    QUIREL_TEXT("SettingsSheet", "Orientation");
// The orientation buttons show pictures only: these name them, for a tip and a screen reader.
inline constexpr Text kTextPortrait = QUIREL_TEXT("SettingsSheet", "Portrait");
inline constexpr Text kTextVertical = QUIREL_TEXT("SettingsSheet", "Vertical writing");
inline constexpr Text kTextLandscape = QUIREL_TEXT("SettingsSheet", "Landscape");
// The sheet's title, and the arrows of a number box, which show no text.
inline constexpr Text kTextSettingsTitle = QUIREL_TEXT("SettingsSheet", "Settings");
inline constexpr Text kTextDecrease = QUIREL_TEXT("SettingsSheet", "Decrease");
inline constexpr Text kTextIncrease = QUIREL_TEXT("SettingsSheet", "Increase");

inline constexpr Text kTextInterfaceLanguage =
    QUIREL_TEXT("SettingsSheet", "Interface language:");
// The first choice of the list, before the languages by their own names.
inline constexpr Text kTextSystemLanguage = QUIREL_TEXT("SettingsSheet", "System language");
inline constexpr Text kTextLanguageNextStart =
    QUIREL_TEXT("SettingsSheet", "Takes effect the next time Quirel starts.");

// Advanced.
inline constexpr Text kTextNoLineFeed = QUIREL_TEXT("SettingsSheet", "No Line Feed");  // 1005
inline constexpr Text kTextUseHtml = QUIREL_TEXT("SettingsSheet", "Use HTML File");  // 1007
inline constexpr Text kTextShowTitle = QUIREL_TEXT("SettingsSheet", "Show Title");  // 1009
inline constexpr Text kTextUseQrm =  // 1006
    QUIREL_TEXT("SettingsSheet", "Using QRM File (Store Data)");
inline constexpr Text kTextActionKey =  // 1011
    QUIREL_TEXT("SettingsSheet", "Use Action key back to last link.");
inline constexpr Text kTextFullScreen = QUIREL_TEXT("SettingsSheet", "Full Screen");  // 1008
inline constexpr Text kTextUseFontColor = QUIREL_TEXT("SettingsSheet", "Use <Font Color>");  // 1012
inline constexpr Text kTextSmartLineFeed = QUIREL_TEXT("SettingsSheet", "Smart Line Feed");  // 1013
inline constexpr Text kTextRubyText = QUIREL_TEXT("SettingsSheet", "Show Ruby Readings");
inline constexpr Text kTextLineBreakRules = QUIREL_TEXT("SettingsSheet", "Line-breaking rules");
inline constexpr Text kTextHyphenate = QUIREL_TEXT("SettingsSheet", "Hyphenation");
inline constexpr Text kTextAutoScroll =  // 1016, 1018
    QUIREL_TEXT("SettingsSheet", "Automatic Scroll(0.1 Sec):");
inline constexpr Text kTextHyperLinkColor =  // 1010
    QUIREL_TEXT("SettingsSheet", "Hyper Link Color:");
inline constexpr Text kTextNameTagColor = QUIREL_TEXT("SettingsSheet", "Name Tag Color:");  // 1022
inline constexpr Text kTextHilightColor = QUIREL_TEXT("SettingsSheet", "Hilight Color:");  // 1023

// Zip File.
inline constexpr Text kTextZipFileEncode =  // 1030
    QUIREL_TEXT("SettingsSheet", "Zip File Encode:");
inline constexpr Text kTextAutoDelete =  // 1031
    QUIREL_TEXT("SettingsSheet", "Auto Delete After Reading");
inline constexpr Text kTextDeleteQrm = QUIREL_TEXT("SettingsSheet", "Delete QRM File");  // 1032
inline constexpr Text kTextUnzipFolder = QUIREL_TEXT("SettingsSheet", "Unzip Folder");  // 1034
inline constexpr Text kTextBrowse = QUIREL_TEXT("SettingsSheet", "...");  // 1033

// File Association.
inline constexpr Text kTextPalmFiles = QUIREL_TEXT("SettingsSheet", "Palm prc,pdb");  // 1024
inline constexpr Text kTextTxtFiles = QUIREL_TEXT("SettingsSheet", "txt");  // 1026
inline constexpr Text kTextHtmlFiles = QUIREL_TEXT("SettingsSheet", "htm,html");  // 1027
inline constexpr Text kTextEpubFiles = QUIREL_TEXT("SettingsSheet", "epub");

// Folder browser.
inline constexpr Text kTextOk = QUIREL_TEXT("SettingsSheet", "OK");  // 1
inline constexpr Text kTextCancel = QUIREL_TEXT("SettingsSheet", "Cancel");  // 2

// The dictionary program Look up starts (Advanced page).
inline constexpr Text kTextDictionary = QUIREL_TEXT("SettingsSheet", "Dictionary:");
inline constexpr Text kTextBrowseProgram = QUIREL_TEXT("SettingsSheet", "Browse...");
inline constexpr Text kTextChooseDictionary = QUIREL_TEXT("SettingsSheet", "Dictionary Program");

}  // namespace resources
