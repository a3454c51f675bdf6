#pragma once
// Telling the user that the settings could not be saved, so that a change never vanishes
// without a word. The front end hands this to its registry (FileRegistry::SetFailureReport),
// which calls it at the first failure of the run.

#include <string>

namespace settings {

// Shows "Cannot save the settings in ", the path, ": " and the system's reason for `error`.
void TellSettingsUnsaved(const std::string& path, int error);

}  // namespace settings
