#pragma once
// The names derived from a book's path. Paths are UTF-8 with '/' between folders; '.'
// and '/' are ASCII, so byte searches find the same places as character searches.

#include <string>
#include <string_view>

namespace book {

// After the last '.'; the whole path when it has none (so "/a.b/book" gives "b/book").
std::string ExtensionOf(std::string_view path);
// After the last '/'; the whole path when it has none.
std::string FileNameOf(std::string_view path);
// The file name up to its last '.'; empty when the file name has none.
std::string TitleOf(std::string_view path);
// The annotation side file, in the book's folder: the path up to the file name's last '.',
// then ".qrm"; the whole path, then ".qrm", when the file name has no '.', so that a book
// without an extension never shares a side file with another.
std::string SideFilePath(std::string_view bookPath);
// Whether the path names a zip archive (its last four characters are ".zip", any case).
bool HasZipExtension(std::string_view path);

}  // namespace book
