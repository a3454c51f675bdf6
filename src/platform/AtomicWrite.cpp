#include "platform/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// Writes and syncs the temporary file; it is closed on every path.
bool WriteTemporary(const std::string& tempPath, const std::string& finalPath,
                    std::string_view bytes) {
    int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat old {};
    bool ok = WriteAll(fd, bytes) && fsync(fd) == 0;
    if (ok && stat(finalPath.c_str(), &old) == 0) ok = fchmod(fd, old.st_mode & 07777) == 0;
    return close(fd) == 0 && ok;
}

}  // namespace

std::string ParentFolder(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // A leftover of a writer that crashed would make the exclusive create fail.
    std::string tempPath = path + ".tmp";
    unlink(tempPath.c_str());
    bool ok = WriteTemporary(tempPath, path, bytes) && rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(tempPath.c_str());
        return false;
    }
    return SyncFolder(ParentFolder(path));
}

bool CreateFolders(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    std::string parent = ParentFolder(folder);
    if (parent != folder && !CreateFolders(parent)) return false;
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace platform
