#include "archive/ZipChoice.h"

#include "archive/LargeMember.h"
#include "archive/UnpackMember.h"
#include "archive/UnpackPlace.h"
#include "archive/UnzipFolder.h"
#include "archive/ZipArchive.h"
#include "archive/ZipNameTable.h"
#include "platform/Utf.h"
#include "settings/ReaderSettings.h"

namespace archive {

bool ChooseZipMember(ZipArchive& archive, const ZipNameTable& names, std::size_t row,
                     const std::u16string& shownName) {
    settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    const ZipMemberRef* member = names.At(row);
    if (!member) return false;
    const std::string fileName = platform::Utf16ToUtf8(shownName);
    if (!IsSafeMemberFileName(fileName)) return false;
    if (const int error = CreateUnzipFolder(s.UnzipPath); error != 0) {
        ReportNoUnzipFolder(s.UnzipPath, error);
        return false;
    }
    ZipEntryInfo info;
    if (!archive.GoToPlace(member->place) || !archive.CurrentEntry(info) ||
        !MayUnpack(info.uncompressedSize, s.UnzipPath)) {
        return false;
    }
    const std::string folders = ArchiveFolderName(archive.path()) + "/" + member->folders;
    if (!CreateMemberFolders(s.UnzipPath, folders)) return false;
    if (!UnpackMember(archive, member->place, fileName, s.UnzipPath + folders)) return false;
    s.LastFile = s.UnzipPath + folders + fileName;
    return true;
}

}  // namespace archive
