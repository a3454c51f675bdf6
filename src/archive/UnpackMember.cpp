#include "archive/UnpackMember.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

#include "archive/ZipArchive.h"

namespace archive {
namespace {

// An open directory, closed with the object.
class FolderHandle {
public:
    explicit FolderHandle(const std::string& folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderHandle() {
        if (fd_ >= 0) close(fd_);
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

bool HasRoomFor(int folderFd, std::uint64_t size) {
    struct statvfs space {};
    // Without an answer the write itself still fails cleanly when the disk fills.
    if (fstatvfs(folderFd, &space) != 0) return true;
    if (space.f_frsize == 0) return true;
    const std::uint64_t blocks = size / space.f_frsize + (size % space.f_frsize != 0 ? 1 : 0);
    return blocks <= space.f_bavail;
}

// A fresh name that nothing else uses; O_EXCL with O_NOFOLLOW refuses anything planted
// under it, link or file, and another name is tried.
int CreateTemporary(int folderFd, std::string& name) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".quirel-unzip-" + std::to_string(getpid()) + "-" + std::to_string(serial++) +
               ".part";
        int fd = openat(folderFd, name.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteChunk(int fd, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        ssize_t put = write(fd, bytes, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
    return true;
}

// Writes the current member into the open temporary file and closes it.
bool WriteMember(ZipArchive& archive, int fd) {
    bool ok = archive.ReadCurrent([fd](const std::uint8_t* bytes, std::size_t count) {
        return WriteChunk(fd, bytes, count);
    });
    // The rename must not reach the disk before the bytes do, or a crash leaves a short book.
    ok = ok && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

}  // namespace

bool FolderHasRoomFor(const std::string& folder, std::uint64_t size) {
    FolderHandle dir(folder);
    return dir.fd() < 0 || HasRoomFor(dir.fd(), size);
}

bool IsSafeMemberFileName(std::string_view fileName) {
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.size() <= NAME_MAX && fileName.find('/') == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

bool UnpackMember(ZipArchive& archive, const ZipEntryPlace& place,
                  const std::string& fileName, const std::string& folder) {
    if (!IsSafeMemberFileName(fileName) || !archive.GoToPlace(place)) return false;
    ZipEntryInfo info;
    FolderHandle dir(folder);
    if (dir.fd() < 0 || !archive.CurrentEntry(info) || !HasRoomFor(dir.fd(), info.uncompressedSize))
        return false;
    std::string temporary;
    int fd = CreateTemporary(dir.fd(), temporary);
    if (fd < 0) return false;
    const bool ok = WriteMember(archive, fd) &&
                    renameat(dir.fd(), temporary.c_str(), dir.fd(), fileName.c_str()) == 0;
    if (!ok) unlinkat(dir.fd(), temporary.c_str(), 0);
    return ok;
}

}  // namespace archive
