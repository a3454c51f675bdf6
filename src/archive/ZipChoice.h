#pragma once
// What choosing a row of the member list does, apart from the window.

#include <cstddef>
#include <string>

namespace archive {

class ZipArchive;
class ZipNameTable;

// Unpacks the member of list row `row` (its entry from `names`) under the row's text
// `shownName` into its own place in UnzipPath: the archive's folder there (see
// ArchiveFolderName), then the member's folders, created as needed. When UnzipPath
// cannot be created the user is told why; a member too large is refused or asked about
// first (see MayUnpack).
// On success LastFile names the unpacked copy; on failure nothing changes but what the
// failure left in UnzipPath (never a partial copy).
bool ChooseZipMember(ZipArchive& archive, const ZipNameTable& names, std::size_t row,
                     const std::u16string& shownName);

}  // namespace archive
