#include "archive/ZipChoice.h"

#include "archive/UnpackMember.h"
#include "archive/UnzipFolder.h"
#include "archive/ZipNameTable.h"
#include "platform/Utf.h"

namespace archive {

std::optional<std::string> ChooseZipMember(ZipArchive& archive, const ZipNameTable& names,
                                           std::size_t row, const std::u16string& shownName,
                                           const std::string& unzipPath) {
    const std::string* storedName = names.At(row);
    if (!storedName) return std::nullopt;
    CreateUnzipFolder(unzipPath);
    const std::string fileName = platform::Utf16ToUtf8(shownName);
    if (!UnpackMember(archive, *storedName, fileName, unzipPath)) return std::nullopt;
    return unzipPath + fileName;
}

}  // namespace archive
