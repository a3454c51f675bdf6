#pragma once
// The window-free rules of the reader's start: the dictionary probe and the command line.

#include <string>
#include <string_view>

#include "platform/Registry.h"
#include "settings/ReaderSettings.h"

namespace settings {

struct DictionaryInfo {
    std::string dictionaryExePath;  // the dictionary program, started by Look up
    bool dictionaryAvailable = false;

    // Reads "HKCU\SOFTWARE\Vantorel\Tervik\ExePath", else "HKCU\Software\Vantorel\Tervik\Ver1.0\Exe";
    // available when the one read names a program (the first one empty: the user chose none).
    void Probe(platform::Registry& registry);
    static DictionaryInfo& Instance();
};

// The command line as the front end builds it from argv: the first argument between
// double quotes, or empty when there is none.
std::string CommandLineFromArguments(int argc, const char* const* argv);
// The command line that names `book` (empty for no book).
std::string CommandLineFor(const std::string& book);

// A non-empty command line loses its last character and its first one (the quotes put
// around the path), and what is left becomes LastFile. Nothing else is parsed. A LastFile
// that changes this way is not the previous run's unzipped copy: IsZip is cleared.
void ApplyCommandLine(std::string_view commandLine, ReaderSettings& settings);

}  // namespace settings
