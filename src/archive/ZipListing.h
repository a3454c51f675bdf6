#pragma once
// The chooser's list of an archive's book members.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

class ZipArchive;
class ZipNameTable;

// One listed member, in the row of the same index in the ZipNameTable filled with it.
struct ZipListRow {
    std::u16string shownName;  // after the stored name's last '/', converted
    std::string sizeText;      // "%ldKB"
    std::string ratioText;     // "%ld%%"
};

// A book member: a name whose last four bytes, ASCII letters lowered, are ".prc", ".pdb",
// ".txt", ".htm", "html" or ".qrk", and a size that is not 0. Folders, empty files and
// every other type are left out.
bool IsAcceptedMember(std::string_view storedName, std::uint64_t uncompressedSize);

// The stored name's part after its last '/', or the whole name.
std::string_view ShownPart(std::string_view storedName);

// Lists the accepted members of `archive` in archive order, refilling `names` row for row
// (with each member's folders, see MemberFolders), with names converted by `unzipEncode`
// (see ConvertZipName). Entries that cannot be read are left out; the listing stops where
// the next entry cannot be reached.
std::vector<ZipListRow> FillZipList(ZipArchive& archive, std::uint32_t unzipEncode,
                                    ZipNameTable& names);

}  // namespace archive
