#pragma once
// A fixed-size on-disk record kept as its bytes, with little-endian field accessors, so
// that the same bytes are in memory and in the side file.

#include <array>
#include <cstddef>
#include <cstdint>

namespace annotations {

inline std::uint16_t GetLe16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

inline std::uint32_t GetLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void PutLe16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutLe32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <std::size_t N>
struct ByteRecord {
    static constexpr std::size_t kSize = N;

    // Offsets are compile-time constants of the record's layout, so they always fit.
    std::uint16_t U16(std::size_t at) const { return GetLe16(bytes.data() + at); }
    std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return GetLe32(bytes.data() + at); }
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    void SetU16(std::size_t at, std::uint16_t value) { PutLe16(bytes.data() + at, value); }
    void SetU32(std::size_t at, std::uint32_t value) { PutLe32(bytes.data() + at, value); }

    bool operator==(const ByteRecord&) const = default;

    std::array<std::uint8_t, N> bytes{};
};

}  // namespace annotations
