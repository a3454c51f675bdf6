#pragma once
// The user's mimeapps.list, as the XDG MIME applications rules describe it: an ini-style
// text whose [Default Applications] group maps a MIME type to a list of desktop file ids,
// "text/plain=quirel.desktop;other.desktop;". Edits touch the one entry they name; every
// other line, comment and group is written back as it was read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

class MimeAppsList {
public:
    // $XDG_CONFIG_HOME/mimeapps.list (~/.config when unset).
    static std::string DefaultPath();

    explicit MimeAppsList(std::string_view text = {});

    // A missing file reads as empty. False when the file exists but cannot be read whole;
    // the list is then empty and must not be saved over it.
    bool Load(const std::string& path);
    // Replaces the file atomically; through a symbolic link, the file it points to.
    bool Save(const std::string& path) const;
    std::string Text() const;

    // The value of the type's entry (the last one, when a sloppy file has several).
    std::optional<std::string> DefaultFor(std::string_view mimeType) const;
    void SetDefault(std::string_view mimeType, std::string_view value);
    // Removes every entry of the type.
    void RemoveDefault(std::string_view mimeType);

private:
    std::vector<std::string> lines_;
};

// The desktop ids of an entry's value, in order, without empty items or spaces.
std::vector<std::string> SplitDesktopIds(std::string_view value);
std::string JoinDesktopIds(const std::vector<std::string>& ids);

}  // namespace settings
