#include "archive/ZipListing.h"

#include "archive/ConvertZipName.h"
#include "archive/UnpackPlace.h"
#include "archive/ZipArchive.h"
#include "archive/ZipListFormat.h"
#include "archive/ZipNameTable.h"
#include "platform/BookKinds.h"

namespace archive {
namespace {

ZipListRow MakeRow(const ZipEntryInfo& info, std::uint32_t unzipEncode) {
    return {ConvertZipName(ShownPart(info.storedName), info.utf8Name, unzipEncode),
            ZipSizeText(info.uncompressedSize),
            ZipRatioText(info.compressedSize, info.uncompressedSize)};
}

}  // namespace

bool IsAcceptedMember(std::string_view storedName, std::uint64_t uncompressedSize) {
    if (uncompressedSize == 0) return false;
    const platform::BookKind* kind = platform::BookKindOfName(storedName);
    return kind && kind->inZips;
}

// The result points into the caller's bytes and lives no longer than they do; "a/b.txt" gives
// "b.txt" and "a/" gives an empty view.
std::string_view ShownPart(std::string_view storedName) {
    std::size_t slash = storedName.rfind('/');
    return slash == std::string_view::npos ? storedName : storedName.substr(slash + 1);
}

std::vector<ZipListRow> FillZipList(ZipArchive& archive, std::uint32_t unzipEncode,
                                    ZipNameTable& table) {
    // Cleared before any return, so that an empty result goes with an empty table.
    table.Clear();
    std::vector<ZipListRow> rows;
    const std::uint64_t count = archive.EntryCount();
    if (count == 0 || !archive.GoToFirst()) return rows;
    // The count is the archive's claim; each step reads one more entry of the directory,
    // so a false count ends at the first entry that is not there.
    for (std::uint64_t i = 0; i < count; ++i) {
        ZipEntryInfo info;
        if (archive.CurrentEntry(info) &&
            IsAcceptedMember(info.storedName, info.uncompressedSize)) {
            ZipEntryPlace place;
            // Leaves before either append, so rows and table stay equally long.
            if (!archive.CurrentPlace(place)) break;
            rows.push_back(MakeRow(info, unzipEncode));
            std::string folders = MemberFolders(info.storedName, info.utf8Name, unzipEncode);
            // The stored name is moved out last, because the row and the folders are both made
            // from it.
            table.Append({std::move(info.storedName), std::move(folders), place});
        }
        if (i + 1 < count && !archive.GoToNext()) break;
    }
    return rows;
}

}  // namespace archive
