#pragma once
// What choosing a row of the member list does, apart from the window.

#include <cstddef>
#include <string>

namespace archive {

class ZipArchive;
class ZipNameTable;

// Unpacks the member of list row `row` (its stored name from `names`) into
// UnzipPath under the row's text `shownName`, creating the folder's last level first.
// On success LastFile names the unpacked copy; on failure nothing changes but what the
// failure left in UnzipPath (never a partial copy).
bool ChooseZipMember(ZipArchive& archive, const ZipNameTable& names, std::size_t row,
                     const std::u16string& shownName);

}  // namespace archive
