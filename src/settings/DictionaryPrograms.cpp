/*
 * Finds the known dictionary programs along a PATH-style list and stores the one chosen. The
 * search splits the list into absolute folders once, then tries each program name against those
 * folders in turn. Saving updates the shared DictionaryInfo record before the registry, so the
 * running process has the new path without a restart.
 */
#include "settings/DictionaryPrograms.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "settings/RegPath.h"
#include "settings/StartupRules.h"

namespace settings {
namespace {

constexpr std::array<std::string_view, 4> kKnownPrograms = {"goldendict", "sdcv", "qstardict", "stardict"};

// stat follows symbolic links, so a link to a program counts. The regular-file test keeps out
// folders, which can carry the execute bit too.
bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string_view> Folders(std::string_view searchPath) {
    std::vector<std::string_view> folders;
    std::size_t start = 0;
    // The views point into searchPath, which must outlive them. "/usr/bin::bin:/opt" gives
    // "/usr/bin" and "/opt"; after the last entry start is size + 1, which ends the loop.
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos) end = searchPath.size();
        // An empty entry would mean the working folder: never searched for a program.
        if (end > start && searchPath[start] == '/') folders.push_back(searchPath.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

}  // namespace

std::vector<std::string> InstalledDictionaryPrograms(std::string_view searchPath) {
    std::vector<std::string> found;
    const std::vector<std::string_view> folders = Folders(searchPath);
    for (std::string_view program : kKnownPrograms) {
        for (std::string_view folder : folders) {
            std::string path = std::string(folder) + "/" + std::string(program);
            if (IsExecutableFile(path)) {
                found.push_back(std::move(path));
                break;
            }
        }
    }
    return found;
}

bool SaveDictionaryProgram(platform::Registry& registry, const std::string& program) {
    DictionaryInfo& info = DictionaryInfo::Instance();
    // The record changes even when the write below fails; the result tells of the registry alone.
    info.dictionaryExePath = program;
    info.dictionaryAvailable = !program.empty();
    return RegPath::WriteString(registry, "HKCU\\SOFTWARE\\Vantorel\\Tervik\\ExePath", program);
}

}  // namespace settings
