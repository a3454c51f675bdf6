#pragma once
// The calls through which files are replaced (see AtomicWrite), counted one by one so that
// a test can make a chosen one fail, as a full disk or a failing medium would, or stop the
// writer there, as a crash or a power cut would: nothing after that point reaches the disk,
// and a write stopped in the middle leaves half of its bytes.
//
// Unarmed, each call is the system call of the same name.

#include <sys/types.h>

#include <cstdint>
#include <vector>

namespace platform {

enum class FileStep : std::uint8_t { Open, Write, Sync, Rename, Remove };

class FileFaults {
public:
    enum class Kind : std::uint8_t {
        Fail,        // the step fails with the given error; later steps run as usual
        FailWrites,  // every write from the step on fails, as on a full disk
        Stop,        // the step and every later one do nothing and fail, until Disarm
    };

    // Counting starts again at 1 with the next step; `step` 0 arms nothing but the count
    // and the trace.
    static void Arm(std::uint64_t step, Kind kind, int error);
    static void Disarm();
    // The steps made since the last Arm or Disarm, in order.
    static std::vector<FileStep> Trace();

    static int Open(const char* path, int flags, mode_t mode);
    static ssize_t Write(int fd, const void* data, std::size_t size);
    static int Sync(int fd);
    static int Rename(const char* from, const char* to);
    static int Remove(const char* path);
};

}  // namespace platform
