#pragma once
// The folders directly inside a folder, for the folder browser. Names and paths are the
// file system's bytes (UTF-8 here), so a name that is not valid UTF-8 still leads back to
// its folder.

#include <string>
#include <vector>

namespace platform {

// The names of the folders in `folder` (symbolic links to folders count), sorted by name
// without regard to ASCII case. A folder that cannot be listed has none.
std::vector<std::string> ListSubfolders(const std::string& folder);
// Whether `folder` holds at least one folder.
bool HasSubfolder(const std::string& folder);

}  // namespace platform
