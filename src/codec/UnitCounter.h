#pragma once
// A sink that counts the units a decoder would store, for sizing BookText before decoding.

#include <cstddef>

namespace codec {

struct UnitCounter {
    std::size_t length = 0;

    void Put(char16_t) { ++length; }
};

}  // namespace codec
