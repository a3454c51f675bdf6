#include "archive/ZipChoice.h"

#include "archive/LargeMember.h"
#include "archive/UnpackMember.h"
#include "archive/UnpackPlace.h"
#include "archive/UnzipFolder.h"
#include "archive/ZipArchive.h"
#include "archive/ZipNameTable.h"
#include "platform/Utf.h"

namespace archive {

std::optional<std::string> ChooseZipMember(ZipArchive& archive, const ZipNameTable& names,
                                           std::size_t row, const std::u16string& shownName,
                                           const std::string& unzipPath) {
    const ZipMemberRef* member = names.At(row);
    if (!member) return std::nullopt;
    const std::string fileName = platform::Utf16ToUtf8(shownName);
    if (!IsSafeMemberFileName(fileName)) return std::nullopt;
    if (const int error = CreateUnzipFolder(unzipPath); error != 0) {
        ReportNoUnzipFolder(unzipPath, error);
        return std::nullopt;
    }
    ZipEntryInfo info;
    if (!archive.GoToPlace(member->place) || !archive.CurrentEntry(info) ||
        !MayUnpack(info.uncompressedSize, unzipPath)) {
        return std::nullopt;
    }
    const std::string archiveFolder = ArchiveFolderName(archive.path());
    const std::string folders = archiveFolder + "/" + member->folders;
    if (!CreateMemberFolders(unzipPath, folders)) return std::nullopt;
    if (!UnpackMember(archive, member->place, fileName, unzipPath + folders)) return std::nullopt;
    // Without its stamp the copy still opens; its folder is then only never cleaned up.
    StampArchiveFolder(unzipPath, archiveFolder);
    return unzipPath + folders + fileName;
}

}  // namespace archive
