#include "archive/UnzipFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/AtomicWrite.h"
#include "platform/Services.h"
#include "resources/WriteFailureTexts.h"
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

// Deep enough for any member's folders; what lies deeper is left alone.
constexpr int kMaxDepth = 64;

// Deletes the files below the open folder `fd` (taken over and closed), and the folders
// that this leaves empty. A link is removed as a link, never followed.
void DeleteFilesBelow(int fd, int depth) {
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    const int at = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (IsDotOrDotDot(entry->d_name)) continue;
        const int sub = depth < kMaxDepth
                            ? openat(at, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                            : -1;
        if (sub < 0) {
            // unlinkat without AT_REMOVEDIR leaves folders alone.
            unlinkat(at, entry->d_name, 0);
            continue;
        }
        DeleteFilesBelow(sub, depth + 1);
        unlinkat(at, entry->d_name, AT_REMOVEDIR);  // fails, harmlessly, when not empty
    }
    closedir(dir);
}

}  // namespace

int CreateUnzipFolder(const std::string& unzipPath) {
    const std::string folder = WithoutTrailingSlash(unzipPath);
    if (folder.empty()) return ENOENT;
    return platform::CreateFolders(folder) ? 0 : errno;
}

void ReportNoUnzipFolder(const std::string& unzipPath, int error) {
    const std::string text = std::string(resources::kCannotCreateUnzipFolder) + unzipPath + ": " +
                             std::generic_category().message(error);
    platform::ShowMessageText(text, platform::MessageIcon::Error);
}

void DeleteTempUnzipFiles(const std::string& unzipPath) {
    if (unzipPath.empty()) return;
    const int fd = open(unzipPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) DeleteFilesBelow(fd, 0);
}

void AskDeleteTempUnzipFiles(const std::string& unzipPath) {
    if (resources::ShowMessage(resources::kStrDeleteTempUnzip, platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes) {
        return;
    }
    DeleteTempUnzipFiles(unzipPath);
}

}  // namespace archive
