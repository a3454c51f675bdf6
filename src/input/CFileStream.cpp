/*
 * Wraps the POSIX file calls in a stream whose open modes are bit flags. Open translates the bits,
 * refuses whatever is not a regular file and stores the descriptor, which the other calls use
 * until Close. Without a valid handle, seeks, reads and writes fail before reaching the system.
 * Reads and writes loop until the request is met or cannot go on, so callers need not resume
 * partial transfers or interrupted calls.
 */
#include "input/CFileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace input {
namespace {

int AccessFlags(std::uint32_t mode) {
    switch (mode & 0x3) {
        case kAccessWrite: return O_WRONLY;
        case kAccessReadWrite: return O_RDWR;
        case kAccessNone: return O_PATH;
        default: return O_RDONLY;
    }
}

int CreationFlags(std::uint32_t mode) {
    if (!(mode & kCreate)) return 0;
    return (mode & kOpenAlways) ? O_CREAT : O_CREAT | O_TRUNC;
}

// Every handle is close-on-exec whatever bit 7 says: the handheld had no handle
// inheritance, and here an inherited handle would hand a book or record file to every
// program the reader starts.
int OpenFlags(std::uint32_t mode) {
    int flags = AccessFlags(mode) | O_CLOEXEC | O_NOCTTY;
    // With O_PATH, open ignores most other flags, creation included, so they are left off.
    if ((mode & 0x3) == kAccessNone) return flags;
    return flags | CreationFlags(mode) | O_NONBLOCK;
}

// A handle without access rights cannot create a file, so the file is created first.
bool CreateForNoAccess(const std::string& path, std::uint32_t mode) {
    if ((mode & 0x3) != kAccessNone || !(mode & kCreate)) return true;
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | CreationFlags(mode), 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool IsRegularFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// O_NONBLOCK only keeps a pipe from blocking the open; regular files ignore it, but
// it is cleared so that nothing later depends on it.
void ClearNonBlocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

}  // namespace

// In a destructor this runs CFileStream's own Close, not an override in a derived class.
CFileStream::~CFileStream() { Close(); }

std::uint64_t CFileStream::GetPosition() { return Seek(0, kFromCurrent); }

bool CFileStream::Open(const std::string& path, std::uint32_t mode) {
    if (isOpen || handle != kInvalidHandle) Close();
    filePath = path;
    mode &= ~static_cast<std::uint32_t>(kModeFlag);
    if (!CreateForNoAccess(path, mode)) return false;
    int fd = ::open(path.c_str(), OpenFlags(mode), 0666);
    if (fd < 0) return false;
    // Checked on the open descriptor rather than the path, so the file examined is the file used.
    if (!IsRegularFile(fd)) {
        ::close(fd);
        return false;
    }
    ClearNonBlocking(fd);
    handle = fd;
    isOpen = 1;
    return true;
}

std::uint64_t CFileStream::Seek(std::int64_t distance, int origin) {
    // Indexed by SeekOrigin, whose values 0 to 2 match the order here; other origins are rejected
    // before the lookup.
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (handle == kInvalidHandle || origin < kFromBegin || origin > kFromEnd) return kBadPosition;
    off_t position = ::lseek(handle, static_cast<off_t>(distance), kWhence[origin]);
    if (position < 0) return kBadPosition;
    return static_cast<std::uint64_t>(position);
}

bool CFileStream::SetLength(std::uint64_t length) {
    if (length > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
    // This also leaves the position at the new end. The seek may go past the current end, and
    // ftruncate then extends the file with zeros.
    if (Seek(static_cast<std::int64_t>(length), kFromBegin) != length) return false;
    return ::ftruncate(handle, static_cast<off_t>(length)) == 0;
}

std::uint64_t CFileStream::GetLength() {
    std::uint64_t saved = Seek(0, kFromCurrent);
    if (saved == kBadPosition) return kBadPosition;
    std::uint64_t length = Seek(0, kFromEnd);
    Seek(static_cast<std::int64_t>(saved), kFromBegin);
    return length;
}

std::size_t CFileStream::Read(void* buffer, std::size_t count) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count && handle != kInvalidHandle) {
        ssize_t got = ::read(handle, bytes + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        // Zero means end of file and a negative value an error; both end the loop, and bytes
        // already read still count.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool CFileStream::Write(const void* buffer, std::size_t count) {
    if (handle == kInvalidHandle) return false;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        // A short write moves the pointer on: if 3 of 10 bytes were taken, the next call offers
        // the remaining 7.
        ssize_t put = ::write(handle, bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        // On this failure the first `done` bytes have already been written.
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

void CFileStream::Close() {
    // Resetting the handle makes a second Close harmless, such as the destructor's after an
    // explicit one.
    if (handle != kInvalidHandle) ::close(handle);
    handle = kInvalidHandle;
    isOpen = 0;
    filePath.clear();
}

}  // namespace input
