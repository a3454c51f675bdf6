/*
 * Walks a folder's direct entries and hands each subfolder's name to a callback, which collects
 * them all or stops at the first. Errors go to error codes, so a failure midway ends the walk with
 * the names found so far.
 */
#include "platform/SubfolderListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/AsciiCase.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Calls `take` with the name of each folder in `folder` until it returns false.
template <typename Take>
void ForEachSubfolder(const std::string& folder, Take take) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        // A code of its own lets an entry whose type cannot be read be skipped without ending the
        // walk.
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        if (!take(it->path().filename().string())) return;
    }
}

bool NameOrder(const std::string& a, const std::string& b) {
    std::string lowerA = AsciiLower(a);
    std::string lowerB = AsciiLower(b);
    // Names that differ only in case are ordered by their bytes, "Books" before "books", so the
    // result does not depend on directory order.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

}  // namespace

std::vector<std::string> ListSubfolders(const std::string& folder) {
    std::vector<std::string> names;
    ForEachSubfolder(folder, [&names](std::string name) {
        names.push_back(std::move(name));
        return true;
    });
    std::sort(names.begin(), names.end(), NameOrder);
    return names;
}

bool HasSubfolder(const std::string& folder) {
    bool found = false;
    ForEachSubfolder(folder, [&found](const std::string&) {
        found = true;
        return false;
    });
    return found;
}

}  // namespace platform
