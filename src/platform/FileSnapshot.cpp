/*
 * Reads a whole file through one descriptor and pairs its bytes with a stamp from fstat on that
 * same descriptor, so the stamp describes the file that was read even if another is renamed over
 * the path meanwhile. A caller can later compare it with FileStamp::Of to learn whether a reread
 * is needed.
 */
#include "platform/FileSnapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

FileStamp StampFromStat(const struct stat& st) {
    FileStamp stamp;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Reads to the end; false on a read error or when the file holds more than maxBytes.
bool ReadAll(int fd, std::size_t maxBytes, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        // Checked before appending, so bytes never exceeds maxBytes even when the file has grown
        // since its size was looked at.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// The stamp of what a stat call (its result and buffer) said, or its errno.
FileStamp StampOrError(int result, const struct stat& st) {
    if (result == 0) return StampFromStat(st);
    // A failed stat leaves the other fields zero, so two failures with the same errno compare
    // equal.
    FileStamp stamp;
    stamp.error = errno;
    return stamp;
}

}  // namespace

FileStamp FileStamp::Of(const std::string& path) {
    struct stat st {};
    const int result = stat(path.c_str(), &st);
    return StampOrError(result, st);
}

FileStamp FileStamp::OfOpen(int descriptor) {
    struct stat st {};
    const int result = fstat(descriptor, &st);
    return StampOrError(result, st);
}

bool FileStamp::operator==(const FileStamp& other) const {
    return error == other.error && device == other.device && inode == other.inode &&
           size == other.size && SameTime(modified, other.modified) &&
           SameTime(changed, other.changed);
}

FileSnapshot FileSnapshot::Read(const std::string& path, std::size_t maxBytes) {
    FileSnapshot snapshot;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        bool missing = errno == ENOENT || errno == ENOTDIR;
        snapshot.state = missing ? FileState::Missing : FileState::Unreadable;
        // errno is read here, before the stat in FileStamp::Of can overwrite it.
        snapshot.error = missing ? 0 : errno;
        snapshot.stamp = FileStamp::Of(path);
        return snapshot;
    }
    struct stat st {};
    bool ok = fstat(fd, &st) == 0;
    // The stamp is taken before the bytes, so a write made during the read can still show up as a
    // difference in a later comparison.
    snapshot.stamp = ok ? StampFromStat(st) : FileStamp::Of(path);
    if (ok && !S_ISREG(st.st_mode)) snapshot.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    else if (ok && static_cast<std::size_t>(st.st_size) > maxBytes) snapshot.error = EFBIG;
    // ReadAll gives up on too many bytes without setting errno; clearing it keeps an old value
    // from passing as the reason.
    errno = 0;
    ok = ok && snapshot.error == 0 && ReadAll(fd, maxBytes, snapshot.bytes);
    if (!ok && snapshot.error == 0) snapshot.error = errno != 0 ? errno : EIO;
    close(fd);
    snapshot.state = ok ? FileState::Read : FileState::Unreadable;
    if (!ok) snapshot.bytes.clear();
    return snapshot;
}

}  // namespace platform
