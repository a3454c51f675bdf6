#include "archive/UnzipFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Services.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace archive {
namespace {

std::string WithoutTrailingSlash(const std::string& path) {
    if (path.size() > 1 && path.back() == '/') return path.substr(0, path.size() - 1);
    return path;
}

bool IsDotOrDotDot(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

}  // namespace

bool CreateUnzipFolder(const std::string& unzipPath) {
    const std::string folder = WithoutTrailingSlash(unzipPath);
    if (folder.empty()) return false;
    if (mkdir(folder.c_str(), 0777) == 0) return true;
    struct stat st {};
    return errno == EEXIST && stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void DeleteTempUnzipFiles(const std::string& unzipPath) {
    if (unzipPath.empty()) return;
    DIR* dir = opendir(unzipPath.c_str());
    if (!dir) return;
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        // unlinkat without AT_REMOVEDIR leaves folders alone.
        if (!IsDotOrDotDot(entry->d_name)) unlinkat(fd, entry->d_name, 0);
    }
    closedir(dir);
}

void AskDeleteTempUnzipFiles(const std::string& unzipPath) {
    if (resources::ShowMessage(resources::kStrDeleteTempUnzip, platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
        return;
    }
    DeleteTempUnzipFiles(unzipPath);
}

}  // namespace archive
