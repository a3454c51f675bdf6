#include "platform/BackgroundThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {
// As nice as this: the window's thread, at 0, gets about nine tenths of a processor it
// shares with such a thread.
constexpr int kBackgroundNice = 10;
}  // namespace

// Linux keeps a nice value for each thread, which the threads it starts inherit. Failing
// is harmless: the work then runs as before.
void LowerThisThreadsPriority() {
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    (void)setpriority(PRIO_PROCESS, thread, kBackgroundNice);
}

}  // namespace platform
