/*
 * Tells the kernel to drop the whole pages in a buffer's unused end.
 */
#include "input/UnusedTail.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace input {

void ReleaseUnusedTail(void* buffer, std::size_t used, std::size_t size) {
    if (used >= size) return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(buffer);
    // Rounded up here and down below, so pages that partly hold other bytes are kept.
    const std::uintptr_t from = (start + used + page - 1) / page * page;
    const std::uintptr_t to = (start + size) / page * page;
    if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace input
