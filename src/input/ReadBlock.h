#pragma once
// The read buffer of one load: the loading code reads a file through it block by block.

#include <array>
#include <cstddef>
#include <cstdint>

namespace input {

inline constexpr std::size_t kReadBlockSize = 12000;

using ReadBlock = std::array<std::uint8_t, kReadBlockSize>;

// The number of read blocks a file of `size` bytes takes.
constexpr std::uint32_t BlockCountFor(std::uint64_t size) {
    return static_cast<std::uint32_t>(size / kReadBlockSize + (size % kReadBlockSize != 0));
}

}  // namespace input
