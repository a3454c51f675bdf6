/*
 * Owns an anonymous memory mapping used as a zero-filled array of UTF-16 units. Reserve drops the
 * old mapping before asking for a new one, so spans taken earlier from units() dangle afterwards,
 * even when it fails.
 */
#include "input/ZeroedUnits.h"

#include <sys/mman.h>

#include <utility>

namespace input {

ZeroedUnits::~ZeroedUnits() { Release(); }

ZeroedUnits::ZeroedUnits(ZeroedUnits&& other) noexcept { *this = std::move(other); }

ZeroedUnits& ZeroedUnits::operator=(ZeroedUnits&& other) noexcept {
    if (this == &other) return *this;
    Release();
    data_ = std::exchange(other.data_, nullptr);
    count_ = std::exchange(other.count_, 0);
    return *this;
}

bool ZeroedUnits::Reserve(std::size_t count) {
    Release();
    // mmap refuses a zero length, so an empty reservation succeeds while holding nothing.
    if (count == 0) return true;
    // Pages are given, zero, only when first written; none is promised ahead.
    void* base = mmap(nullptr, count * sizeof(char16_t), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return false;
    data_ = static_cast<char16_t*>(base);
    count_ = count;
    return true;
}

void ZeroedUnits::Release() {
    if (data_) munmap(data_, count_ * sizeof(char16_t));
    data_ = nullptr;
    count_ = 0;
}

}  // namespace input
