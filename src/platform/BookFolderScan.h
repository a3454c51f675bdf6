#pragma once
// The books below a folder, for the Select Book screen: files whose extension is one the
// reader opens, found in the folder and all its subfolders, a batch at a time so that a
// large tree never holds up the window.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct BookEntry {
    std::string path;
    std::uintmax_t size = 0;
    std::int64_t modifiedSeconds = 0;  // seconds since the epoch
};

// ".txt", ".prc", ".pdb", ".zip", ".qrk", and ".htm"/".html" when `useHtml`; case ignored.
bool IsListedBook(const std::string& path, bool useHtml);

class BookFolderScan {
public:
    BookFolderScan(const std::string& root, bool useHtml);
    // Appends up to `maxEntries` more books; false once the whole tree has been walked.
    // Folders that cannot be read are passed over; symbolic links to folders are not
    // followed, so a loop of links ends.
    bool Next(std::size_t maxEntries, std::vector<BookEntry>& out);

private:
    bool useHtml_;
    std::filesystem::recursive_directory_iterator it_;
    bool done_ = false;
};

}  // namespace platform
