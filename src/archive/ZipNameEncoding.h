#pragma once
// The encoding of an archive's member names stored without the UTF-8 flag, told from all of
// them together as a book's encoding is told from its text: archives made on Chinese and
// Japanese systems store GBK, Big5 or Shift-JIS names with nothing saying which.

#include <cstdint>
#include <optional>

namespace archive {

class ZipArchive;

// The Encode value (see ConvertZipName) the names are in, when the detector is sure; none
// when they are all ASCII or flagged UTF-8, too few, or unclear. Walks the whole directory
// (leaving the archive at no particular entry).
std::optional<std::uint32_t> DetectZipNameEncode(ZipArchive& archive);

}  // namespace archive
