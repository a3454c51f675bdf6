/*
 * Passes each file call through Next, which while armed counts it, records it in the trace and
 * decides whether the system call runs, fails or, for a write, is done by half. The count, the
 * plan and the trace are one process-wide state behind one lock, which is released before the
 * system call itself. A refused call returns -1 with the planned errno, just as a failing system
 * call would.
 */
#include "platform/FileFaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

enum class Verdict { Run, Fail, Half };

struct FaultState {
    std::mutex lock;
    bool counting = false;
    bool stopped = false;
    std::uint64_t armedStep = 0;
    FileFaults::Kind kind = FileFaults::Kind::Fail;
    int error = 0;
    std::vector<FileStep> trace;
};

FaultState& State() {
    static FaultState state;
    return state;
}

// What the next step may do. A stopped writer does nothing more, and the step it stops at
// is a write cut in half when it is one.
Verdict Next(FileStep step) {
    FaultState& s = State();
    std::lock_guard guard(s.lock);
    if (!s.counting) return Verdict::Run;
    // Checked before the trace grows, so the trace of a stopped writer ends with the step it
    // stopped at.
    if (s.stopped) {
        errno = s.error;
        return Verdict::Fail;
    }
    s.trace.push_back(step);
    const std::uint64_t at = s.trace.size();
    // Steps count from 1: with armedStep 3, calls one and two run and the third reaches the
    // switch, as does every later one.
    if (s.armedStep == 0 || at < s.armedStep) return Verdict::Run;
    switch (s.kind) {
        case FileFaults::Kind::Fail:
            if (at != s.armedStep) return Verdict::Run;
            break;
        case FileFaults::Kind::FailWrites:
            if (step != FileStep::Write) return Verdict::Run;
            break;
        case FileFaults::Kind::Stop:
            s.stopped = true;
            errno = s.error;
            return step == FileStep::Write ? Verdict::Half : Verdict::Fail;
    }
    errno = s.error;
    return Verdict::Fail;
}

}  // namespace

void FileFaults::Arm(std::uint64_t step, Kind kind, int error) {
    FaultState& s = State();
    std::lock_guard guard(s.lock);
    s.counting = true;
    s.stopped = false;
    s.armedStep = step;
    s.kind = kind;
    s.error = error;
    s.trace.clear();
}

void FileFaults::Disarm() {
    FaultState& s = State();
    std::lock_guard guard(s.lock);
    s.counting = false;
    s.stopped = false;
    s.armedStep = 0;
    s.trace.clear();
}

std::vector<FileStep> FileFaults::Trace() {
    FaultState& s = State();
    std::lock_guard guard(s.lock);
    return s.trace;
}

int FileFaults::Open(const char* path, int flags, mode_t mode) {
    if (Next(FileStep::Open) != Verdict::Run) return -1;
    return ::open(path, flags, mode);
}

ssize_t FileFaults::Write(int fd, const void* data, std::size_t size) {
    const Verdict verdict = Next(FileStep::Write);
    if (verdict == Verdict::Fail) return -1;
    if (verdict == Verdict::Half) {
        // The half write may set errno itself, so the planned error is saved and put back.
        const int error = errno;
        // Of 5 bytes the first 2 are written; a single byte is dropped whole.
        if (size > 1) (void)::write(fd, data, size / 2);
        errno = error;
        return -1;
    }
    return ::write(fd, data, size);
}

int FileFaults::Sync(int fd) {
    if (Next(FileStep::Sync) != Verdict::Run) return -1;
    return ::fsync(fd);
}

int FileFaults::Rename(const char* from, const char* to) {
    if (Next(FileStep::Rename) != Verdict::Run) return -1;
    return std::rename(from, to);
}

int FileFaults::Remove(const char* path) {
    if (Next(FileStep::Remove) != Verdict::Run) return -1;
    return ::unlink(path);
}

}  // namespace platform
