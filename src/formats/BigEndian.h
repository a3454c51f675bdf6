#pragma once
// Palm databases keep every multi-byte field big-endian, whatever the host's own order.

#include <cstdint>

namespace formats {

inline std::uint16_t ReadBe16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] << 8 | at[1]);
}

inline std::uint32_t ReadBe32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | static_cast<std::uint32_t>(at[1]) << 16 |
           static_cast<std::uint32_t>(at[2]) << 8 | at[3];
}

}  // namespace formats
