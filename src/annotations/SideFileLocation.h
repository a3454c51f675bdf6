#pragma once
// Where a book's side file is kept when it cannot be kept beside the book (a read-only
// medium, a folder the user may not write, a file of that name that is not a store): in
// the user's data folder, under a name made from the book's full path.

#include <string>
#include <string_view>

namespace annotations {

// $XDG_DATA_HOME/quirel/sidefiles, with ~/.local/share when XDG_DATA_HOME is unset or not
// an absolute path.
std::string DefaultSideFileFolder();

// `folder` + "/" + 16 hex digits of a 64-bit FNV-1a hash of the book's absolute path +
// ".qrm".
std::string DataFolderSideFile(const std::string& folder, std::string_view bookPath);

}  // namespace annotations
