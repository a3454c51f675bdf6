#pragma once
// Makes the reader this user's default application for some MIME types in mimeapps.list,
// and gives them back. The entry each type had before it was taken is kept in the registry
// store, below the settings key in "DesktopDefaults\<type>" ("Taken" DWORD 1, "Previous"
// string), so that giving the type back restores that entry, or removes the reader's own
// when there was none.

#include <span>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace settings {

// The desktop entry the install puts in the applications folder.
inline constexpr std::string_view kDesktopId = "quirel.desktop";

class DesktopDefaults {
public:
    // Both borrowed for the object's life; `listPath` is the mimeapps.list to edit.
    DesktopDefaults(platform::Registry& registry, std::string listPath,
                    std::string_view desktopId = kDesktopId);

    // The reader goes first in each type's list; the others stay behind it. False when the
    // list cannot be read or written; the file is then as it was.
    bool Take(std::span<const std::string_view> mimeTypes);
    // A type whose list the reader still heads gets back what it had before it was taken.
    // One that something else has taken since is left as it is: that choice is newer.
    bool GiveBack(std::span<const std::string_view> mimeTypes);
    bool Apply(std::span<const std::string_view> mimeTypes, bool take) {
        return take ? Take(mimeTypes) : GiveBack(mimeTypes);
    }

private:
    struct Remembered {
        bool taken = false;
        std::string previous;  // empty when the type had no entry
    };
    Remembered Recall(std::string_view mimeType);
    void Remember(std::string_view mimeType, const Remembered& remembered);

    platform::Registry& registry_;
    std::string listPath_;
    std::string desktopId_;
};

}  // namespace settings
