/*
 * Replaces a file by filling a temporary sibling, syncing it, renaming it over the old file and
 * syncing the folder, in that order, so that the name never leads to contents not yet synced.
 * Failures come back as false with the reason in errno, which SavedError carries past the clean-up
 * calls.
 */
#include "platform/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/FileFaults.h"

namespace platform {
namespace {

// Keeps the first failure's reason across the clean-up calls that follow it.
class SavedError {
public:
    SavedError() : error_(errno) {}
    ~SavedError() { errno = error_; }

private:
    int error_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = FileFaults::Write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so a reason is supplied here.
        if (put == 0) errno = EIO;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = FileFaults::Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = FileFaults::Sync(fd) == 0;
    // Taken after the sync and before the close, so the sync's errno is the one restored on
    // return.
    SavedError keep;
    close(fd);
    return ok;
}

// Writes and syncs the temporary file; it is closed on every path. The permission bits are
// set first, so that the sync covers them too.
bool WriteTemporary(const std::string& tempPath, const std::string& finalPath,
                    std::string_view bytes) {
    int fd = FileFaults::Open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat old {};
    // With no old file to copy from, the mode left by the umask stands; fchmod itself ignores the
    // umask.
    bool ok = stat(finalPath.c_str(), &old) != 0 || fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && FileFaults::Sync(fd) == 0;
    if (!ok) {
        SavedError keep;
        close(fd);
        return false;
    }
    // Closing can still report a failed write, so its result counts.
    return close(fd) == 0;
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
    FileFaults::Remove(tempPath.c_str());
    bool ok = WriteTemporary(tempPath, path, bytes) &&
              FileFaults::Rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        SavedError keep;
        FileFaults::Remove(tempPath.c_str());
        return false;
    }
    return SyncFolder(ParentFolder(path));
}

// A rename over a symbolic link replaces the link itself, and WriteFileAtomically does not resolve
// one. A link whose target is missing comes back as the path given.
std::string WriteTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

bool CreateFolders(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    std::string parent = ParentFolder(folder);
    // The parent of "/" is "/" and that of "." is ".", which ends the recursion.
    if (parent != folder && !CreateFolders(parent)) return false;
    // Another process may have made the folder since the stat, so finding it there counts as
    // success.
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace platform
