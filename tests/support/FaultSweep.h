#pragma once
// Runs a save once for every file step it makes, stopping (as a crash would) or failing the
// writer at that step, so that a test can check what is on disk after each.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/FileFaults.h"

namespace testing_support {

// Disarms the file steps when the test ends, whatever happens in it.
struct FaultGuard {
    ~FaultGuard() { platform::FileFaults::Disarm(); }
};

// The steps `save` makes when nothing fails.
template <class Save>
std::vector<platform::FileStep> StepsOf(Save save) {
    FaultGuard guard;
    platform::FileFaults::Arm(0, platform::FileFaults::Kind::Fail, 0);
    save();
    return platform::FileFaults::Trace();
}

// For each step k of `save`: `reset()`, then `save()` with step k made a fault of `kind`,
// then `check(k, steps)` with the writer disarmed. Returns the steps of an undisturbed save.
template <class Reset, class Save, class Check>
std::vector<platform::FileStep> SweepFaults(platform::FileFaults::Kind kind, Reset reset,
                                            Save save, Check check) {
    reset();
    const std::vector<platform::FileStep> steps = StepsOf(save);
    for (std::uint64_t k = 1; k <= steps.size(); ++k) {
        reset();
        {
            FaultGuard guard;
            platform::FileFaults::Arm(k, kind, kind == platform::FileFaults::Kind::Stop ? EIO : ENOSPC);
            save();
        }
        check(k, steps);
    }
    return steps;
}

// The 1-based number of the first `step` in `steps`, 0 when there is none.
inline std::uint64_t FirstStep(const std::vector<platform::FileStep>& steps, platform::FileStep step) {
    auto it = std::find(steps.begin(), steps.end(), step);
    return it == steps.end() ? 0 : static_cast<std::uint64_t>(it - steps.begin()) + 1;
}

}  // namespace testing_support
