/*
 * Keeps one hold for the whole process, set by the window's thread and waited on by background
 * threads; the flag and the deadline are read and written under its mutex.
 */
#include "platform/ForegroundFirst.h"

#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct Hold {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    Clock::time_point until;
};

Hold& TheHold() {
    static Hold hold;
    return hold;
}

constexpr std::chrono::milliseconds kCancelLook{1};

}  // namespace

void HoldBackgroundWork() {
    Hold& hold = TheHold();
    const std::lock_guard lock(hold.mutex);
    hold.held = true;
    hold.until = Clock::now() + kLongestHold;
}

void ReleaseBackgroundWork() {
    Hold& hold = TheHold();
    {
        const std::lock_guard lock(hold.mutex);
        if (!hold.held) return;
        hold.held = false;
    }
    hold.released.notify_all();
}

void WaitForForeground(const std::atomic<bool>& cancel) {
    Hold& hold = TheHold();
    std::unique_lock lock(hold.mutex);
    while (hold.held && Clock::now() < hold.until && !cancel.load()) {
        // Setting cancel notifies nobody, so each wait lasts about a millisecond at most before
        // all three conditions are looked at again.
        hold.released.wait_for(lock, kCancelLook);
    }
}

}  // namespace platform
