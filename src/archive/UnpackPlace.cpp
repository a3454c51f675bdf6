/*
 * Builds folder names for an archive and its members as text, then creates the member folders on
 * disk. MemberFolders ends each part with '/', the form that CreateMemberFolders walks.
 */
#include "archive/UnpackPlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "archive/ConvertZipName.h"
#include "archive/UnpackMember.h"
#include "platform/PathHash.h"
#include "platform/Utf.h"

namespace archive {
namespace {

// With the nine bytes of the hash suffix, a name has at most 209 bytes.
constexpr std::size_t kMaxArchivePart = 200;

// At most `limit` bytes of UTF-8 `text`, never ending inside a character.
std::string_view CutAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte cut off; while it continues a character, the cut moves back.
    // With a three-byte character at 199 to 201, the cut goes from 200 to 199.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Opens (creating it first when missing) the folder `name` in the open folder `parent`.
int OpenOrCreateLevel(int parent, const std::string& name) {
    if (mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    // EEXIST may also mean a file or a link, which these flags refuse.
    return openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Calls `visit` with each part of `path` that a '/' ends, in order, while it returns true.
template <class Visit>
bool EachFolderPart(std::string_view path, Visit visit) {
    std::size_t start = 0;
    // What follows the last '/' is not visited: "a/b/1.txt" gives "a" and "b".
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos;
         start = slash + 1, slash = path.find('/', start)) {
        if (!visit(path.substr(start, slash - start))) return false;
    }
    return true;
}

}  // namespace

std::string ArchiveFolderName(const std::string& archivePath) {
    const std::size_t slash = archivePath.rfind('/');
    const std::string_view name =
        slash == std::string::npos ? std::string_view(archivePath) : std::string_view(archivePath).substr(slash + 1);
    char hash[16];
    std::snprintf(hash, sizeof hash, "-%08x", static_cast<unsigned>(platform::PathHash(archivePath) & 0xFFFFFFFFu));
    return std::string(CutAtCharacter(name, kMaxArchivePart)) + hash;
}

std::string MemberFolders(std::string_view storedName, bool utf8Flag, std::uint32_t unzipEncode) {
    std::string folders;
    EachFolderPart(storedName, [&](std::string_view stored) {
        const std::string part = platform::Utf16ToUtf8(ConvertZipName(stored, utf8Flag, unzipEncode));
        // Tested after conversion, because the converted text is what names the folder.
        if (IsSafeMemberFileName(part)) folders += part + '/';
        return true;
    });
    return folders;
}

bool CreateMemberFolders(const std::string& base, std::string_view folders) {
    int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool made = fd >= 0 && EachFolderPart(folders, [&fd](std::string_view part) {
        const int next = OpenOrCreateLevel(fd, std::string(part));
        close(fd);
        // The parent is closed once its child is open, so one descriptor is held between levels. A
        // failed level leaves -1 here, which stops the walk and keeps the final close from closing
        // the parent twice.
        fd = next;
        return fd >= 0;
    });
    if (fd >= 0) close(fd);
    return made;
}

}  // namespace archive
