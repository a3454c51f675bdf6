#include "archive/UnzipFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

// Deletes what lies below the open folder `fd` (taken over and closed), the folders this
// leaves empty and, at the top, everything but the entry `keep`. True when nothing else
// is left. A link is removed as a link, never followed.
bool DeleteFilesBelow(int fd, int depth, const char* keep = nullptr) {
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    const int at = dirfd(dir);
    bool emptied = true;
    while (const dirent* entry = readdir(dir)) {
        if (IsDotOrDotDot(entry->d_name) || (keep && std::strcmp(entry->d_name, keep) == 0)) continue;
        const int sub = depth < kMaxDepth
                            ? openat(at, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                            : -1;
        if (sub >= 0) DeleteFilesBelow(sub, depth + 1);
        // Without AT_REMOVEDIR a folder stays; with it, one that is not empty does.
        if (unlinkat(at, entry->d_name, sub >= 0 ? AT_REMOVEDIR : 0) != 0) emptied = false;
    }
    closedir(dir);
    return emptied;
}

bool HasStamp(int folderFd) {
    struct stat stamp {};
    return fstatat(folderFd, kUnpackStamp, &stamp, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(stamp.st_mode);
}

// Deletes the entry `name` of the open folder `at` when it is a stamped folder; the stamp
// goes last, so that a folder not emptied whole stays the reader's.
void DeleteArchiveFolder(int at, const char* name) {
    const int fd = openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    const int stamped = HasStamp(fd) ? dup(fd) : -1;
    if (stamped < 0) {
        close(fd);
        return;
    }
    if (DeleteFilesBelow(fd, 1, kUnpackStamp) && unlinkat(stamped, kUnpackStamp, 0) == 0)
        unlinkat(at, name, AT_REMOVEDIR);
    close(stamped);
}

}  // namespace

int CreateUnzipFolder(const std::string& unzipPath) {
    const std::string folder = WithoutTrailingSlash(unzipPath);
    if (folder.empty()) return ENOENT;
    return platform::CreateFolders(folder) ? 0 : errno;
}

void ReportNoUnzipFolder(const std::string& unzipPath, int error) {
    const std::string text = resources::Shown(resources::kCannotCreateUnzipFolder) + unzipPath + ": " +
                             std::generic_category().message(error);
    platform::ShowMessageText(text, platform::MessageIcon::Error);
}

bool StampArchiveFolder(const std::string& unzipPath, const std::string& archiveFolder) {
    const int folder = open((unzipPath + archiveFolder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    if (HasStamp(folder)) {
        close(folder);
        return true;
    }
    const int fd = openat(folder, kUnpackStamp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    static constexpr char kText[] = "Unpacked by Quirel; \"Delete Temp. Unzip File\" removes this folder.\n";
    const bool written = fd >= 0 && write(fd, kText, sizeof kText - 1) == static_cast<ssize_t>(sizeof kText - 1);
    if (fd >= 0) close(fd);
    close(folder);
    return written;
}

void DeleteTempUnzipFiles(const std::string& unzipPath) {
    if (!unzipPath.starts_with('/')) return;
    const int fd = open(unzipPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0) close(fd);
        return;
    }
    while (const dirent* entry = readdir(dir))
        if (!IsDotOrDotDot(entry->d_name)) DeleteArchiveFolder(dirfd(dir), entry->d_name);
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
