#pragma once
// What choosing a row of the member list does, apart from the window.

#include <cstddef>
#include <optional>
#include <string>

namespace archive {

class ZipArchive;
class ZipNameTable;

// Unpacks the member of list row `row` (its entry from `names`) under the row's text
// `shownName` into its own place in `unzipPath` (ending with '/'): the archive's folder
// there (see ArchiveFolderName), then the member's folders, created as needed, and returns
// the copy's path. When `unzipPath` cannot be created the user is told why; a member too
// large is refused or asked about first (see MayUnpack). On failure nothing is returned
// and nothing changes but what the failure left in the folder (never a partial copy).
std::optional<std::string> ChooseZipMember(ZipArchive& archive, const ZipNameTable& names,
                                           std::size_t row, const std::u16string& shownName,
                                           const std::string& unzipPath);

}  // namespace archive
