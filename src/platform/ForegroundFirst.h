#pragma once
// Background work that would slow the window's next paint waits for it. Threads decoding or
// counting a long book beside the window's thread made its first paint of a page two to
// three times slower here, nice as they are, so the window holds the work while it brings
// a page to the screen and lets it go once the page is painted.
// A hold lets go by itself after kLongestHold, should no paint come (a hidden window).

#include <atomic>
#include <chrono>

namespace platform {

inline constexpr std::chrono::milliseconds kLongestHold{100};

// The window's thread: the work started from now on waits until ReleaseBackgroundWork.
void HoldBackgroundWork();
void ReleaseBackgroundWork();

// A background thread, before its work: returns once no hold is in force (at once when
// none is), the hold has lasted kLongestHold, or `cancel` is set (seen within a
// millisecond).
void WaitForForeground(const std::atomic<bool>& cancel);

}  // namespace platform
