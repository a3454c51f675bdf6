#include "settings/StartupRules.h"

#include "settings/RegPath.h"

namespace settings {

void DictionaryInfo::Probe(platform::Registry& registry) {
    const bool read =
        RegPath::ReadString(registry, "HKCU\\SOFTWARE\\Vantorel\\Tervik\\ExePath", dictionaryExePath) ||
        RegPath::ReadString(registry, "HKCU\\Software\\Vantorel\\Tervik\\Ver1.0\\Exe", dictionaryExePath);
    // An empty path is the user's "no dictionary" from the settings sheet.
    dictionaryAvailable = read && !dictionaryExePath.empty();
}

DictionaryInfo& DictionaryInfo::Instance() {
    static DictionaryInfo instance;
    return instance;
}

std::string CommandLineFromArguments(int argc, const char* const* argv) {
    if (argc < 2 || !argv[1]) return {};
    return std::string("\"") + argv[1] + "\"";
}

std::string CommandLineFor(const std::string& book) {
    if (book.empty()) return {};
    return "\"" + book + "\"";
}

void ApplyCommandLine(std::string_view commandLine, ReaderSettings& settings) {
    if (commandLine.empty()) return;
    commandLine.remove_suffix(1);
    std::string path(commandLine.empty() ? commandLine : commandLine.substr(1));
    // IsZip describes the book of the previous run; a book named here is another one, and
    // must never be taken for a temporary unzipped copy and deleted when it is left.
    if (path != settings.LastFile) settings.IsZip = 0;
    settings.LastFile = std::move(path);
}

}  // namespace settings
