#pragma once
// The listed members, row by row: row k of the chooser's list carries k, and record k
// holds that row's name exactly as the archive stores it, the folders it is unpacked
// into and where its entry lies. Unpacking goes to the entry's place, never to a name,
// so that two members of one name each unpack as themselves.

#include <cstddef>
#include <string>
#include <vector>

#include "archive/ZipArchive.h"

namespace archive {

// Longest stored name kept: the library locates a member only by a name of at most 255
// bytes, so a longer one could be listed but never unpacked.
inline constexpr std::size_t kMaxStoredName = 255;

struct ZipMemberRef {
    std::string storedName;
    std::string folders;  // UTF-8, each part a plain file name followed by '/', or empty
    ZipEntryPlace place;
};

class ZipNameTable {
public:
    void Clear() { names_.clear(); }
    void Append(ZipMemberRef member) { names_.push_back(std::move(member)); }
    std::size_t Size() const { return names_.size(); }
    // Borrowed; null for a row the table does not hold.
    const ZipMemberRef* At(std::size_t row) const {
        return row < names_.size() ? &names_[row] : nullptr;
    }

private:
    std::vector<ZipMemberRef> names_;
};

}  // namespace archive
