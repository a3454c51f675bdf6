#pragma once
// Room for many units that costs memory only where it is written: an anonymous mapping,
// zero until written. A book still being decoded shows its reading place in one, at the
// place the whole text will have it, with the rest of the book not yet there.

#include <cstddef>
#include <span>

namespace input {

class ZeroedUnits {
public:
    ZeroedUnits() = default;
    ~ZeroedUnits();
    ZeroedUnits(ZeroedUnits&& other) noexcept;
    ZeroedUnits& operator=(ZeroedUnits&& other) noexcept;
    ZeroedUnits(const ZeroedUnits&) = delete;
    ZeroedUnits& operator=(const ZeroedUnits&) = delete;

    // Room for `count` units, all 0, in place of what was held; false (nothing held) when
    // the address space cannot be had.
    bool Reserve(std::size_t count);
    std::span<char16_t> units() const { return {data_, count_}; }

private:
    void Release();

    char16_t* data_ = nullptr;
    std::size_t count_ = 0;
};

}  // namespace input
