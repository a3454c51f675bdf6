#pragma once
// A whole small file read at once, with the stamp that tells whether it has changed since.

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <string>

namespace platform {

// What stat says of a path. A file replaced by rename or rewritten in place gets another
// inode, size or time, so equal stamps mean the same contents.
struct FileStamp {
    int error = 0;  // errno of a failed stat, 0 when it succeeded
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileStamp Of(const std::string& path);
    static FileStamp OfOpen(int descriptor);
    bool operator==(const FileStamp& other) const;
};

enum class FileState { Missing, Read, Unreadable };

struct FileSnapshot {
    FileState state = FileState::Missing;
    std::string bytes;  // the whole file when state is Read
    FileStamp stamp;    // of the file that was read, taken from its open descriptor
    int error = 0;      // why it is Unreadable (an errno value), else 0

    // A file that exists but cannot be opened or read to the end, is not a regular file, or
    // is larger than maxBytes is Unreadable.
    static FileSnapshot Read(const std::string& path, std::size_t maxBytes);
};

}  // namespace platform
