#pragma once
// The reader's run from start to shutdown, after the QApplication exists: hand-over from
// a running copy, the dictionary probe, file associations, settings, the command line,
// the main window, the event loop and the shutdown saves.

namespace app {

// Returns the exit code of the event loop.
int RunReader(int argc, char** argv);

// Makes the program's icons and pictures available (a static library's resources need it).
void InitResources();

// Handles --help, --version and unknown options (a usage error, exit code 2); true when
// the program should exit with `exitCode`.
bool HandleInfoOptions(int argc, char** argv, int& exitCode);

}  // namespace app
