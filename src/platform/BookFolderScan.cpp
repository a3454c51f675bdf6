/*
 * Walks a folder tree in batches and collects the regular files with a listed extension. The
 * iterator and the done flag keep the place between calls, so each call to Next resumes where the
 * last one stopped. An error in opening the root or in stepping ends the walk, while one on a
 * single file only skips that file.
 */
#include "platform/BookFolderScan.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string LowerExtension(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "/books.old/readme" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return ext;
}

std::int64_t ModifiedSeconds(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : 0;
}

}  // namespace

bool IsListedBook(const std::string& path, bool useHtml) {
    static constexpr std::array<std::string_view, 10> kBooks = {".txt", ".prc",  ".pdb",  ".zip", ".qrk",
                                                                ".epub", ".mobi", ".azw3", ".azw", ".fb2"};
    std::string ext = LowerExtension(path);
    if (std::find(kBooks.begin(), kBooks.end(), ext) != kBooks.end()) return true;
    return useHtml && (ext == ".htm" || ext == ".html");
}

BookFolderScan::BookFolderScan(const std::string& root, bool useHtml) : useHtml_(useHtml) {
    std::error_code error;
    it_ = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
    done_ = static_cast<bool>(error);
}

bool BookFolderScan::Next(std::size_t maxEntries, std::vector<BookEntry>& out) {
    std::size_t found = 0;
    std::error_code error;
    // The step runs before the count is tested again, so a full batch leaves the iterator past its
    // last book and the next call does not repeat it.
    for (; !done_ && found < maxEntries && it_ != fs::recursive_directory_iterator();
         it_.increment(error)) {
        if (error) break;
        const fs::directory_entry& entry = *it_;
        std::error_code statError;
        if (!entry.is_regular_file(statError) || !IsListedBook(entry.path().string(), useHtml_))
            continue;
        BookEntry book{entry.path().string(), entry.file_size(statError), 0};
        if (statError) continue;
        book.modifiedSeconds = ModifiedSeconds(book.path);
        out.push_back(std::move(book));
        ++found;
    }
    // The last batch can add books and still return false, so the caller must use what was
    // appended whatever the result.
    if (error || it_ == fs::recursive_directory_iterator()) done_ = true;
    return !done_;
}

}  // namespace platform
