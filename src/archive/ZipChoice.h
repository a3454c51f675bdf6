#pragma once
// What choosing a row of the member list does, apart from the window.

#include <cstddef>
#include <optional>
#include <string>

namespace archive {

class ZipArchive;
class ZipNameTable;

// Unpacks the member of list row `row` (its stored name from `names`) into `unzipPath`
// (ending with '/') under the row's text `shownName`, creating the folder's last level
// first, and returns the copy's path. On failure nothing is returned and nothing changes
// but what the failure left in the folder (never a partial copy).
std::optional<std::string> ChooseZipMember(ZipArchive& archive, const ZipNameTable& names,
                                           std::size_t row, const std::u16string& shownName,
                                           const std::string& unzipPath);

}  // namespace archive
