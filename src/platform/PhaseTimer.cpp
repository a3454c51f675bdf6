/*
 * Prints to stderr how long a phase took on the monotonic clock, and only when QUIREL_TIMING is
 * exactly 1. Take a start from MonotonicNanoseconds, then hand it to ReportPhase when the phase
 * ends.
 */
#include "platform/PhaseTimer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace platform {

bool PhaseTimingOn() {
    // The environment is read once, at the first call; later changes to it have no effect.
    static const bool on = [] {
        const char* value = std::getenv("QUIREL_TIMING");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return on;
}

std::int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void ReportPhase(std::string_view phase, std::int64_t startNs) {
    if (PhaseTimingOn()) ReportPhaseLength(phase, MonotonicNanoseconds() - startNs);
}

void ReportPhaseLength(std::string_view phase, std::int64_t durationNs) {
    if (!PhaseTimingOn()) return;
    const std::int64_t end = MonotonicNanoseconds();
    // One write per line, so that lines never interleave with other output on stderr.
    char line[160];
    const int length = std::snprintf(line, sizeof line, "quirel-timing %.*s ms=%.3f clock=%.3f\n",
                                     static_cast<int>(std::min<std::size_t>(phase.size(), 64)),
                                     phase.data(), durationNs / 1e6, end / 1e6);
    // snprintf returns the length the whole line would have had, so it is capped at the 159
    // characters that fit.
    if (length > 0) std::fwrite(line, 1, std::min<std::size_t>(length, sizeof line - 1), stderr);
    std::fflush(stderr);
}

}  // namespace platform
