#include "archive/ZipChoice.h"

#include "archive/UnpackMember.h"
#include "archive/UnzipFolder.h"
#include "archive/ZipNameTable.h"
#include "platform/Utf.h"
#include "settings/ReaderSettings.h"

namespace archive {

bool ChooseZipMember(ZipArchive& archive, const ZipNameTable& names, std::size_t row,
                     const std::u16string& shownName) {
    settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    const std::string* storedName = names.At(row);
    if (!storedName) return false;
    CreateUnzipFolder(s.UnzipPath);
    const std::string fileName = platform::Utf16ToUtf8(shownName);
    if (!UnpackMember(archive, *storedName, fileName, s.UnzipPath)) return false;
    s.LastFile = s.UnzipPath + fileName;
    return true;
}

}  // namespace archive
