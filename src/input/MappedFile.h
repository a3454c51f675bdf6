#pragma once
// A read-only view of an open file's bytes from an offset to its end, mapped rather than
// read: a large book is then read from the page cache by the threads that decode it, with
// no copy into a buffer of its own. Another program may truncate the file meanwhile: what
// lay past the new end then reads as zeros, and Truncated says so.

#include <cstddef>
#include <cstdint>

namespace input {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps `length` bytes of file `handle` from `start`; false (nothing mapped) when the
    // file cannot be mapped, as a pipe or a file shorter than that cannot.
    bool Map(int handle, std::uint64_t start, std::size_t length);

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return length_; }
    // A read met the end of a file that was cut short after it was mapped: the bytes read
    // are not the book's.
    bool Truncated() const;

private:
    void Unmap();

    void* base_ = nullptr;  // the mapping, from a page boundary
    std::size_t mapped_ = 0;
    const std::uint8_t* data_ = nullptr;
    std::size_t length_ = 0;
    int guard_ = -1;  // the slot of input/MappingGuard
};

}  // namespace input
