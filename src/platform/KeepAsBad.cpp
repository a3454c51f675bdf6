#include "platform/KeepAsBad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

// Far more than anyone keeps; past it the file stays where it is.
constexpr int kMaxTries = 1000;

std::string Candidate(const std::string& path, int attempt) {
    return attempt == 1 ? path + ".bad" : path + "." + std::to_string(attempt) + ".bad";
}

// Renames without replacing: 0 when done, else the reason.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot refuse to replace; a look first is the best that remains.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Writes `bytes` as the new file `to`: 0 when done, else the reason.
int CreateWith(const std::string& to, std::string_view bytes) {
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
    }
    int error = done == bytes.size() && ::fsync(fd) == 0 ? 0 : (errno != 0 ? errno : EIO);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(to.c_str());
    return error;
}

// Tries `keep` on each free ".bad" name in turn; the name it took, or "".
template <class Keep>
std::string FirstFreeBadName(const std::string& path, Keep keep) {
    for (int attempt = 1; attempt <= kMaxTries; ++attempt) {
        std::string kept = Candidate(path, attempt);
        const int error = keep(kept);
        if (error == 0) return kept;
        errno = error;
        if (error != EEXIST) return {};
    }
    return {};
}

}  // namespace

std::string KeepAsBad(const std::string& path) {
    return FirstFreeBadName(path, [&](const std::string& to) { return RenameNoReplace(path, to); });
}

std::string KeepCopyAsBad(const std::string& path, std::string_view bytes) {
    return FirstFreeBadName(path, [&](const std::string& to) { return CreateWith(to, bytes); });
}

}  // namespace platform
