#include "platform/BookFolderScan.h"

#include <sys/stat.h>

#include <string_view>

#include "platform/BookKinds.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::int64_t ModifiedSeconds(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : 0;
}

}  // namespace

bool IsListedBook(const std::string& path, bool useHtml) {
    const BookKind* kind = BookKindOfName(path);
    return kind && kind->inFolders && (useHtml || kind->format != BookFormat::Html);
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
