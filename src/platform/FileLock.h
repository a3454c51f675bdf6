#pragma once
// An exclusive advisory lock (flock) on a lock file, held for the life of the object. The
// lock file is created when missing and never removed: removing it would let two
// processes hold "the" lock on two different files.

#include <string>

namespace platform {

class FileLock {
public:
    // Waits until the lock is free.
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform
