#pragma once

#include <cstdint>

namespace platform {

// A colour as the settings keep it: 0x00BBGGRR.
using ColorRef = std::uint32_t;

}  // namespace platform
