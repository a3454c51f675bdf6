#pragma once
// The books opened last, most recent first (File > Open Recent), and the folder the Open
// dialog starts in. Both are kept in the registry, under the reader's settings key.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Registry.h"

namespace settings {

class RecentBooks {
public:
    static constexpr std::size_t kMaxBooks = 10;

    // Reads the list and the folder; what is missing or unusable is left out.
    void Load(platform::Registry& registry);
    // False when the registry did not take it.
    bool Save(platform::Registry& registry) const;

    // `path` goes to the front (moved there when listed already); the oldest beyond ten
    // goes. A path that is not absolute, or holds a line break, is not listed.
    void Add(std::string_view path);
    void Clear() { books_.clear(); }
    // Takes off the books `gone` says are gone; true when any was.
    bool RemoveIf(const std::function<bool(const std::string&)>& gone);
    const std::vector<std::string>& books() const { return books_; }

    // The folder the Open dialog starts in: the folder of the last book chosen in it.
    const std::string& openFolder() const { return openFolder_; }
    void SetOpenFolder(std::string_view folder) { openFolder_ = folder; }

private:
    std::vector<std::string> books_;
    std::string openFolder_;
};

}  // namespace settings
