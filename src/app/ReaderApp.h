#pragma once
// The reader's run from start to shutdown, after the QApplication exists: hand-over from
// a running copy, the dictionary probe, file associations, settings, the command line,
// the main window, the event loop and the shutdown saves.

#include <memory>

#include "platform/qt/InterfaceTranslation.h"
#include "settings/ReaderSettings.h"

namespace app {

// Returns the exit code of the event loop.
int RunReader(int argc, char** argv);

// Installs the interface's language as `settings` and the desktop's locale choose it, for
// the window and for the core's messages; it stays until the object goes.
std::unique_ptr<platform::qt::InterfaceTranslation> StartInterfaceLanguage(
    const settings::ReaderSettings& settings);

// Makes the program's icons and pictures available (a static library's resources need it).
void InitResources();

// Handles --help, --version and unknown options (a usage error, exit code 2); true when
// the program should exit with `exitCode`.
bool HandleInfoOptions(int argc, char** argv, int& exitCode);

}  // namespace app
