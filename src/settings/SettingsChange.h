#pragma once
// What closing the settings sheet must do, decided from the settings and association flags
// as they were when the sheet opened and as they are after it closed. The window carries out
// the title and layout steps; the registry steps are ApplyStoredChanges.

#include <optional>
#include <string>

#include "platform/Registry.h"
#include "settings/DesktopDefaults.h"
#include "settings/FileAssociations.h"
#include "settings/ReaderSettings.h"

namespace settings {

struct SettingsSnapshot {
    ReaderSettings settings;
    FileAssociations associations;
};

// The book on screen when the sheet closes.
struct OpenBookState {
    bool loaded = false;
    bool packaged = false;  // its chapters carry their own encoding
    std::string title;      // the file name without its extension
};

struct SettingsChange {
    // The association switches to run, each because its flag changed.
    bool applyTxt = false;
    bool applyPalm = false;
    bool applyHtml = false;
    bool applyEpub = false;
    // Some setting other than the association flags changed: SaveAll.
    bool save = false;
    // Set when ShowTitle changed: the window's new caption.
    std::optional<std::string> title;
    // Fonts and geometry are rebuilt, and an open book is paginated again and returned to
    // the offset it was showing.
    bool relayout = false;
    // The open book is loaded again from LastFile before the relayout, because the text in
    // memory was decoded or converted for settings no longer in force (Encode, RubyText).
    // Only with relayout.
    bool reload = false;
};

SettingsChange CompareSettings(const SettingsSnapshot& before, const SettingsSnapshot& after,
                               const OpenBookState& book);

// Of Encode, Justify and Display, what the sheet changed from `before` becomes the default
// for new books as well as the open book's.
void KeepSheetChoicesForNewBooks(const ReaderSettings& before, ReaderSettings& after);

// Runs the association switches the change asks for, in the registry and, with `desktop`,
// in the desktop's default applications; then SaveAll when it asks for it.
void ApplyStoredChanges(const SettingsChange& change, const ReaderSettings& settings,
                        const FileAssociations& associations, platform::Registry& registry,
                        DesktopDefaults* desktop = nullptr);

}  // namespace settings
