#pragma once
// The desktop's Trash (the XDG trash): a file moved there can be restored by the user.

#include <string>

namespace platform::qt {

// True when `path` is in the Trash now, or was not there to move; false when it stays
// where it is (no Trash on its file system, no permission).
bool MoveToTrash(const std::string& path);

}  // namespace platform::qt
