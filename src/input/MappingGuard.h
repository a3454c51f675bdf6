#pragma once
// Keeps a read through a file mapping from killing the reader when another program
// truncates the file: the pages past the new end, which would raise SIGBUS, are replaced
// by zeros and the mapping is marked, so that what was read from it can be dropped as a
// book that changed on disk.

#include <cstddef>

namespace input {

// Watches the mapping of `span` bytes at `base` (a page boundary) from now on. A slot
// number for the calls below, or -1 when every slot is taken (the file is then to be read,
// not mapped).
int GuardMapping(void* base, std::size_t span);

// Stops watching; called before the mapping goes.
void UnguardMapping(int slot);

// Whether a read of the mapping faulted past the file's end since it was guarded.
bool MappingFaulted(int slot);

}  // namespace input
