#pragma once
// The "Setting..." command up to the steps that belong to the main window: the snapshot,
// the sheet, the comparison, the association switches and the save. The window then sets
// its title and reloads or lays out the book as the returned change says.

#include <QWidget>
#include <functional>
#include <optional>

#include "settings/SettingsChange.h"

namespace ui {

// Over the process-wide settings and association flags, the installed registry and the
// user's mimeapps.list (the registry and desktop steps are skipped without a registry). Nothing is returned when a sheet is already
// open: that sheet is brought to the front instead.
// The sheet's Apply hands `applied` the change up to then, taken as OK would take it; the
// change returned is the one since the last Apply. Cancel gives back the settings as they
// were at the last Apply, or before the sheet, and returns no change.
std::optional<settings::SettingsChange> RunSettings(
    QWidget* owner, const settings::OpenBookState& book,
    const std::function<void(const settings::SettingsChange&)>& applied = {});

}  // namespace ui
