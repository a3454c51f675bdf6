#pragma once
// Replacing a file so that a reader sees either the old contents or the new, never a mix,
// and the new contents survive a crash once the call has returned true.

#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to a temporary file next to `path`, syncs it, renames it over `path` and
// syncs the folder. The file keeps the permission bits of the one it replaces. On failure
// `path` is untouched (unless only the folder's sync failed), the temporary file is removed
// and errno tells why. The temporary file is always path + ".tmp", so writers of one path
// must take turns (see FileLock).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The file that writing `path` is to replace: where a symbolic link at `path` leads (to
// its end), so that a dotfile kept elsewhere and linked in is updated, not cut off; else
// `path`.
std::string WriteTarget(const std::string& path);

// Creates `folder` and every missing parent with mode 0700; true when it exists afterwards,
// else errno tells why (ENOTDIR when a file stands in the way).
bool CreateFolders(const std::string& folder);

// Everything before the last '/', or "." when there is none.
std::string ParentFolder(const std::string& path);

}  // namespace platform
