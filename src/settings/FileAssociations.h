#pragma once
// Which book file types open with the reader, and the registration of the reader's own
// file type "Quirel". The entries live in the registry store under HKEY_CLASSES_ROOT.

#include <array>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace settings {

// The MIME types this desktop gives the files each switch covers. A Palm DOC database is
// "x-aportisdoc" by its contents; the installed MIME package makes that hold for ".prc"
// too, which the desktop would otherwise take for a Mobipocket book.
inline constexpr std::array<std::string_view, 1> kTxtMimeTypes = {"text/plain"};
inline constexpr std::array<std::string_view, 2> kPalmMimeTypes = {"application/vnd.palm",
                                                                   "application/x-aportisdoc"};
inline constexpr std::array<std::string_view, 1> kHtmlMimeTypes = {"text/html"};
inline constexpr std::array<std::string_view, 1> kEpubMimeTypes = {"application/epub+zip"};

struct FileAssociations {
    bool txtOwned = false;   // ".txt"
    bool palmOwned = false;  // ".prc" (".pdb" follows it when applied)
    bool htmlOwned = false;  // ".html" (".htm" follows it when applied)
    bool epubOwned = false;  // ".epub"

    // Reads the four flags from the registry, then (re)writes the "Quirel" class with
    // `executablePath` and the ".qrk" extension.
    void CheckAndRegister(platform::Registry& registry, const std::string& executablePath);
    void ApplyTxt(platform::Registry& registry) const;
    void ApplyPalm(platform::Registry& registry) const;
    void ApplyHtml(platform::Registry& registry) const;
    void ApplyEpub(platform::Registry& registry) const;

    static FileAssociations& Instance();
};

}  // namespace settings
