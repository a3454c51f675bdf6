#pragma once
// Phase timings for the figures script: with QUIREL_TIMING=1 in the environment, each
// phase that ends writes one line to stderr,
//
//   quirel-timing <phase> ms=<duration> clock=<end>
//
// both in milliseconds with three decimals; `clock` is CLOCK_MONOTONIC at the phase's end,
// so that a script that noted the same clock before starting the process can tell how long
// the process took to reach it. Phase names are single words (letters, digits, '-').
// Without the variable nothing is measured and nothing is written.

#include <cstdint>
#include <string_view>

namespace platform {

// Whether QUIREL_TIMING=1 was set when the process first asked.
bool PhaseTimingOn();
// CLOCK_MONOTONIC in nanoseconds.
std::int64_t MonotonicNanoseconds();
// Writes the line of a phase that began at `startNs` (MonotonicNanoseconds) and ends now.
void ReportPhase(std::string_view phase, std::int64_t startNs);
// Writes the line of a phase measured otherwise: `durationNs` long, ending now.
void ReportPhaseLength(std::string_view phase, std::int64_t durationNs);

// Times the scope it lives in as one phase.
class PhaseTimer {
public:
    explicit PhaseTimer(std::string_view phase)
        : phase_(phase), start_(PhaseTimingOn() ? MonotonicNanoseconds() : 0) {}
    ~PhaseTimer() {
        if (start_ != 0) ReportPhase(phase_, start_);
    }
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

private:
    std::string_view phase_;  // a literal, in practice
    std::int64_t start_;
};

}  // namespace platform
