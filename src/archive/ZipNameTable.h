#pragma once
// The stored names of the listed members, row by row: row k of the chooser's list carries
// k, and record k holds that row's name exactly as the archive stores it. Locating a
// member uses these bytes, never a converted name.

#include <cstddef>
#include <string>
#include <vector>

namespace archive {

// Longest stored name kept: the library locates a member only by a name of at most 255
// bytes, so a longer one could be listed but never unpacked.
inline constexpr std::size_t kMaxStoredName = 255;

class ZipNameTable {
public:
    void Clear() { names_.clear(); }
    void Append(std::string storedName) { names_.push_back(std::move(storedName)); }
    std::size_t Size() const { return names_.size(); }
    // Borrowed; null for a row the table does not hold.
    const std::string* At(std::size_t row) const {
        return row < names_.size() ? &names_[row] : nullptr;
    }

private:
    std::vector<std::string> names_;
};

}  // namespace archive
