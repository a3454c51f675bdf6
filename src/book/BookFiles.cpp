/*
 * Deletes a book's files by path, a temporary copy only after checking that it lies in the unzip
 * folder.
 */
#include "book/BookFiles.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "settings/ReaderSettings.h"

namespace book {
namespace {

void RemoveFile(const std::string& path) {
    if (!path.empty()) ::unlink(path.c_str());
}

// Compares whole path parts after folding "." and "..", so neither "/t/unzip2/a.txt" nor
// "/t/unzip/../a.txt" is inside "/t/unzip". An empty folder holds nothing.
bool IsInsideFolder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    std::filesystem::path file = std::filesystem::path(path).lexically_normal();
    std::filesystem::path root = std::filesystem::path(folder).lexically_normal();
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // A folder written with a final '/' has an empty last part that matches no file name; letting
    // it through makes "/t/unzip/" work like "/t/unzip".
    bool rootIsPrefix = rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
    return rootIsPrefix && fileAt != file.end();
}

}  // namespace

void DeleteTempCopy(const settings::ReaderSettings& s, const std::string& sideFilePath) {
    if (!s.IsZip || !s.AutoDel || !IsInsideFolder(s.LastFile, s.UnzipPath)) return;
    RemoveFile(s.LastFile);
    if (s.DelQRM) RemoveFile(sideFilePath);
}

void DeleteBookFiles(const std::string& bookPath, const std::string& sideFilePath) {
    RemoveFile(bookPath);
    RemoveFile(sideFilePath);
}

}  // namespace book
