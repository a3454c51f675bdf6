/*
 * Tries the dropped paths in the order given, the name first, so stat and access run only for a
 * path whose name passes.
 */
#include "book/DroppedBook.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/BookFolderScan.h"

namespace book {
namespace {

bool IsReadableFile(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

}  // namespace

std::optional<std::string> FirstOpenableBook(std::span<const std::string> paths) {
    for (const std::string& path : paths)
        if (platform::IsListedBook(path, true) && IsReadableFile(path)) return path;
    return std::nullopt;
}

}  // namespace book
