#include "settings/RecentBooks.h"

#include <algorithm>

#include "settings/ReaderSettings.h"
#include "settings/RegPath.h"

namespace settings {
namespace {

std::string ValuePath(std::string_view name) {
    return "HKCU\\" + std::string(kSettingsKey) + "\\" + std::string(name);
}

// A newline is legal in a file name but separates the stored entries, so such a path would come
// back as two.
bool Listable(std::string_view path) {
    return !path.empty() && path.front() == '/' && path.find('\n') == std::string_view::npos;
}

}  // namespace

void RecentBooks::Load(platform::Registry& registry) {
    books_.clear();
    std::string text;
    if (RegPath::ReadString(registry, ValuePath("RecentFiles"), text)) {
        std::size_t start = 0;
        // "/a\n/b\n/a" gives "/a" and "/b": the first of two equal lines keeps its place. Refused
        // lines do not count towards the limit, and an empty text gives one empty line, which
        // Listable refuses.
        while (start <= text.size() && books_.size() < kMaxBooks) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string_view line = std::string_view(text).substr(start, end - start);
            if (Listable(line) && std::find(books_.begin(), books_.end(), line) == books_.end())
                books_.emplace_back(line);
            start = end + 1;
        }
    }
    // Cleared first, so that a folder from an earlier Load does not remain when the value is
    // missing.
    openFolder_.clear();
    RegPath::ReadString(registry, ValuePath("OpenFolder"), openFolder_);
}

bool RecentBooks::Save(platform::Registry& registry) const {
    std::string text;
    for (const std::string& book : books_) {
        if (!text.empty()) text += '\n';
        text += book;
    }
    // The folder is written only when the list was, so true means that both writes succeeded.
    return RegPath::WriteString(registry, ValuePath("RecentFiles"), text) &&
           RegPath::WriteString(registry, ValuePath("OpenFolder"), openFolder_);
}

bool RecentBooks::RemoveIf(const std::function<bool(const std::string&)>& gone) {
    const std::size_t before = books_.size();
    books_.erase(std::remove_if(books_.begin(), books_.end(), gone), books_.end());
    return books_.size() != before;
}

void RecentBooks::Add(std::string_view path) {
    if (!Listable(path)) return;
    // Taking out the old entry first makes a reopened book move instead of appearing twice: adding
    // "/b" to "/a", "/b", "/c" gives "/b", "/a", "/c". When the list is full, a new book pushes
    // out the last one, which is the oldest.
    books_.erase(std::remove(books_.begin(), books_.end(), path), books_.end());
    books_.insert(books_.begin(), std::string(path));
    if (books_.size() > kMaxBooks) books_.resize(kMaxBooks);
}

}  // namespace settings
