#include "annotations/KeepAsBad.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace annotations {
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

}  // namespace

std::string KeepAsBad(const std::string& path) {
    for (int attempt = 1; attempt <= kMaxTries; ++attempt) {
        std::string kept = Candidate(path, attempt);
        const int error = RenameNoReplace(path, kept);
        if (error == 0) return kept;
        if (error != EEXIST) return {};
    }
    return {};
}

}  // namespace annotations
