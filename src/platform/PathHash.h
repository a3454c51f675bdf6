#pragma once
// A short fingerprint of a file's place: the same file reached by a relative or an
// untidy path gives the same value, two files give different ones.

#include <cstdint>
#include <string_view>

namespace platform {

// A 64-bit FNV-1a hash of the path made absolute and lexically normal.
std::uint64_t PathHash(std::string_view path);

}  // namespace platform
