#pragma once
// Gives back the memory of a buffer's unused end: its whole pages past `used` bytes hold
// nothing any more and read as zero until written again. For a text decoded into room for
// one unit a byte, which ends shorter.

#include <cstddef>

namespace input {

void ReleaseUnusedTail(void* buffer, std::size_t used, std::size_t size);

}  // namespace input
