#include "input/MappingGuard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace input {
namespace {

struct Slot {
    std::atomic<bool> used{false};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> faulted{false};
};

// More than the reader ever maps at once (a book and its preview).
std::array<Slot, 32> slots;
struct sigaction previous {};

// What was there before: a fault that is none of ours goes on as it would have.
void PassOn(int signal, siginfo_t* info, void* context) {
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) {
        // The faulting read runs again and meets the default action.
        sigaction(SIGBUS, &previous, nullptr);
        return;
    }
    previous.sa_handler(signal);
}

// Zero pages from the faulting one to the end of its mapping, so the read goes on; the
// pages before it were read from the file as it was.
void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot& slot : slots) {
        const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = slot.end.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= end) continue;
        const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const std::uintptr_t from = at - at % page;
        void* zeros = mmap(reinterpret_cast<void*>(from), end - from, PROT_READ,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED) break;
        slot.faulted.store(true, std::memory_order_release);
        return;
    }
    PassOn(signal, info, context);
}

void InstallHandler() {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previous);
}

}  // namespace

int GuardMapping(void* base, std::size_t span) {
    static std::once_flag installed;
    std::call_once(installed, InstallHandler);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        bool free = false;
        if (!slots[i].used.compare_exchange_strong(free, true)) continue;
        const auto begin = reinterpret_cast<std::uintptr_t>(base);
        slots[i].faulted.store(false);
        slots[i].end.store(begin + span, std::memory_order_release);
        slots[i].begin.store(begin, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void UnguardMapping(int slot) {
    if (slot < 0) return;
    slots[slot].begin.store(0, std::memory_order_release);
    slots[slot].end.store(0, std::memory_order_release);
    slots[slot].used.store(false, std::memory_order_release);
}

bool MappingFaulted(int slot) {
    return slot >= 0 && slots[slot].faulted.load(std::memory_order_acquire);
}

}  // namespace input
