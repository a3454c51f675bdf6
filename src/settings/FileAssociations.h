#pragma once
// Which book file types open with the reader, and the registration of the reader's own
// file type "Quirel". The entries live in the registry store under HKEY_CLASSES_ROOT.

#include <string>

#include "platform/Registry.h"

namespace settings {

struct FileAssociations {
    bool txtOwned = false;   // ".txt"
    bool palmOwned = false;  // ".prc" (".pdb" follows it when applied)
    bool htmlOwned = false;  // ".html" (".htm" follows it when applied)

    // Reads the three flags from the registry, then (re)writes the "Quirel" class with
    // `executablePath` and the ".qrk" extension.
    void CheckAndRegister(platform::Registry& registry, const std::string& executablePath);
    void ApplyTxt(platform::Registry& registry) const;
    void ApplyPalm(platform::Registry& registry) const;
    void ApplyHtml(platform::Registry& registry) const;

    static FileAssociations& Instance();
};

}  // namespace settings
