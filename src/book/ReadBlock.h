#pragma once
// The one read buffer that every loader shares; only one load runs at a time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace book {

inline constexpr std::size_t kReadBlockSize = 12000;

inline std::array<std::uint8_t, kReadBlockSize> readBlock{};

// The number of read blocks a file of `size` bytes takes.
constexpr std::uint32_t BlockCountFor(std::uint64_t size) {
    return static_cast<std::uint32_t>(size / kReadBlockSize + (size % kReadBlockSize != 0));
}

}  // namespace book
