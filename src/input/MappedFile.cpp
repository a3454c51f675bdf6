#include "input/MappedFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "input/MappingGuard.h"

namespace input {

MappedFile::~MappedFile() { Unmap(); }

MappedFile::MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this == &other) return *this;
    Unmap();
    base_ = std::exchange(other.base_, nullptr);
    mapped_ = std::exchange(other.mapped_, 0);
    data_ = std::exchange(other.data_, nullptr);
    length_ = std::exchange(other.length_, 0);
    guard_ = std::exchange(other.guard_, -1);
    return *this;
}

bool MappedFile::Map(int handle, std::uint64_t start, std::size_t length) {
    Unmap();
    struct stat info {};
    // A file that shrank since its length was taken would fault past its end.
    if (length == 0 || fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) < start + length)
        return false;
    const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    const std::uint64_t from = start - start % page;
    const std::size_t span = static_cast<std::size_t>(start - from) + length;
    void* base = mmap(nullptr, span, PROT_READ, MAP_PRIVATE, handle, static_cast<off_t>(from));
    if (base == MAP_FAILED) return false;
    guard_ = GuardMapping(base, span);
    if (guard_ < 0) {
        munmap(base, span);
        return false;
    }
    base_ = base;
    mapped_ = span;
    data_ = static_cast<const std::uint8_t*>(base) + (start - from);
    length_ = length;
    return true;
}

bool MappedFile::Truncated() const { return MappingFaulted(guard_); }

void MappedFile::Unmap() {
    UnguardMapping(guard_);
    guard_ = -1;
    if (base_) munmap(base_, mapped_);
    base_ = nullptr;
    mapped_ = 0;
    data_ = nullptr;
    length_ = 0;
}

}  // namespace input
