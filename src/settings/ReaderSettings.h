#pragma once
// Everything the reader remembers between runs. Each field bears its registry value name
// below HKEY_CURRENT_USER\Software\Vantorel\Quirel\Ver1.0. Colours are 0x00BBGGRR.

#include <cstdint>
#include <string>

#include "platform/Registry.h"

namespace settings {

inline constexpr std::string_view kSettingsKey = "Software\\Vantorel\\Quirel\\Ver1.0";
// Longest stored string, in characters, that still reads; a longer one counts as absent.
// The handheld kept 259 (its path limit); here the limit is the system's, PATH_MAX − 1.
inline constexpr std::size_t kMaxStringChars = 4095;

struct ReaderSettings {
    std::uint32_t FullScreen = 0;
    std::uint32_t FontSize = 1;
    std::uint32_t Encode = 1;
    std::uint32_t Justify = 0;       // "No Line Feed"
    std::uint32_t LastPage = 1;      // "Using QRM File (Store Data)"
    std::uint32_t UseHTML = 0;
    std::uint32_t ShowTitle = 1;
    std::uint32_t Display = 0;
    std::uint32_t CharSpace = 2;
    std::uint32_t LineSpace = 7;
    std::uint32_t FontCRef = 0x000000;
    std::uint32_t BGCRef = 0xFFFFFF;
    std::uint32_t HilightCRef = 0x00FCF8;
    std::uint32_t HyperCRef = 0xFF0000;
    std::uint32_t NameCRef = 0x0000FF;
    std::uint32_t UseFontColor = 1;
    std::uint32_t SmartCR = 1;
    // "Line-breaking rules": Chinese and Japanese closing marks never start a line, opening
    // brackets never end one.
    std::uint32_t LineBreakRules = 1;
    // "Hyphenation": a word of Latin, Greek or Cyrillic letters that does not fit a line's
    // end is cut where the book's language allows, with a hyphen.
    std::uint32_t Hyphenate = 1;
    std::uint32_t AutoScroll = 60;
    std::uint32_t ActionKey = 1;
    std::uint32_t UseClick = 0;
    std::uint32_t AutoDel = 1;
    std::uint32_t DelQRM = 0;
    std::uint32_t UnzipEncode = 0;
    std::uint32_t IsZip = 0;
    std::uint32_t RubyText = 1;      // ruby readings shown after their base text
    // Encode, Justify and Display above are the open book's, restored from its side file;
    // these are what a book opened for the first time starts with, and what the registry
    // keeps under those names. Only the settings sheet changes them.
    std::uint32_t NewBookEncode = 1;
    std::uint32_t NewBookJustify = 0;
    std::uint32_t NewBookDisplay = 0;
    // The page of a chapter book (EPUB, MOBI, FictionBook): margins around the text in
    // tenths of an em of the body font, and the longest line in Latin characters of that
    // font (a book in Chinese, Japanese or Korean, or in vertical writing, gets as many
    // ideograph cells as 40 are to 66); 0 sets lines across the whole page.
    std::uint32_t PageMargin = 20;
    std::uint32_t LineLength = 66;
    // In a window wider than tall with room for two such lines, two pages side by side.
    std::uint32_t TwoPages = 1;
    // Text, Palm DOC and packaged books take the chapter books' page too; else they keep the
    // handheld's: one page over the whole window, the text 10 pixels from its left edge.
    std::uint32_t TextBookPage = 0;
    std::string FontName = "Tahoma";
    std::string LastFile;
    std::string UnzipPath;           // always ends with '/'
    std::string LastFolder;
    // "Interface language": "" for the system's, else a code of kInterfaceLanguages; it
    // takes effect at the next start.
    std::string InterfaceLanguage;
    // Read aloud's voice and rate per language ("zh=NAME;ja=NAME", "zh=-20;ja=10"); empty
    // for the engine's own choice at its usual rate.
    std::string SpeechVoices;
    std::string SpeechRates;
    // Not stored: Load found no settings, as on the reader's first start in a profile.
    bool FirstStart = false;

    // The initial values; UnzipPath is documentsDir + "/VantorelTmp/".
    explicit ReaderSettings(const std::string& documentsDir = {});

    // Reads every value that is present; the others keep their current value, but Encode
    // becomes 1 when absent, and an empty or relative UnzipPath is passed over. Creates the
    // key when it is missing.
    void Load(platform::Registry& registry);
    // Everything but LastFile, IsZip and LastFolder.
    void SaveAll(platform::Registry& registry) const;
    // The open book's Encode, Justify and Display become the defaults for new books.
    void TakeAsNewBookDefaults();
    // A book with nothing stored of its own starts from the defaults for new books.
    void StartNewBook();
    void SaveLastFile(platform::Registry& registry) const;    // LastFile, IsZip
    void SaveLastFolder(platform::Registry& registry) const;  // UseClick, LastFolder

    // The one process-wide record.
    static ReaderSettings& Instance();
};

}  // namespace settings
