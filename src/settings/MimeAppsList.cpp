/*
 * Reads, edits and writes the mimeapps.list text as a plain vector of lines. Lookups and edits
 * parse the lines afresh on each call through ForEachDefault, so no parsed copy can drift from the
 * text. Edits change, insert or erase whole lines, which leaves the rest of the file as it stood.
 * The order of use is Load, then edits, then Save, and Save must not follow a Load that returned
 * false.
 */
#include "settings/MimeAppsList.h"

#include <filesystem>

#include "platform/AsciiCase.h"
#include "platform/AtomicWrite.h"
#include "platform/FileSnapshot.h"
#include "platform/XdgFolders.h"

namespace settings {
namespace {

constexpr std::string_view kDefaultGroup = "Default Applications";
// Far above any real list; a larger file is left alone rather than read into memory.
constexpr std::size_t kMaxFileBytes = 4u << 20;

// '\r' counts as blank, so files with CRLF line ends parse the same; the stored line itself keeps
// its '\r'.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The group a header line opens, or nothing for any other line.
std::optional<std::string_view> GroupOf(std::string_view line) {
    std::string_view trimmed = Trim(line);
    // The size test comes first because front and back need a non-empty view, and the substr below
    // needs at least the two brackets.
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
    return trimmed.substr(1, trimmed.size() - 2);
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> EntryOf(std::string_view line) {
    std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;
    // The split is at the first '=', so a later one stays in the value. A line without '=' is no
    // entry and is passed over.
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Entry{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

// Calls `visit(index, entry)` for each entry line of a [Default Applications] group.
template <typename Visit>
void ForEachDefault(const std::vector<std::string>& lines, Visit visit) {
    // Lines before the first header belong to no group. A file may open the group more than once,
    // and the entries of each are visited. The visitor must not add or remove lines, as the
    // entry's views and the index refer to them.
    bool inDefaults = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::optional<std::string_view> group = GroupOf(lines[i])) {
            inDefaults = *group == kDefaultGroup;
            continue;
        }
        if (!inDefaults) continue;
        if (std::optional<Entry> entry = EntryOf(lines[i])) visit(i, *entry);
    }
}

// Where a new entry goes: after the last non-blank line of the last [Default Applications]
// group, so that the blank line before the next group stays where it was.
std::optional<std::size_t> InsertionPoint(const std::vector<std::string>& lines) {
    std::optional<std::size_t> point;
    bool inDefaults = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::optional<std::string_view> group = GroupOf(lines[i])) {
            inDefaults = *group == kDefaultGroup;
            if (inDefaults) point = i + 1;
            continue;
        }
        if (inDefaults && !Trim(lines[i]).empty()) point = i + 1;
    }
    return point;
}


}  // namespace

std::string MimeAppsList::DefaultPath() { return platform::ConfigHome() + "/mimeapps.list"; }

MimeAppsList::MimeAppsList(std::string_view text) {
    // Text that ends in '\n' leaves nothing after the last cut, so no extra empty line is stored:
    // "a\n" is one line, and so is "a".
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines_.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

bool MimeAppsList::Load(const std::string& path) {
    // Cleared before reading, so that a failed Load does not leave the lines of an earlier file
    // behind.
    lines_.clear();
    platform::FileSnapshot file = platform::FileSnapshot::Read(path, kMaxFileBytes);
    if (file.state == platform::FileState::Unreadable) return false;
    *this = MimeAppsList(file.bytes);
    return true;
}

bool MimeAppsList::Save(const std::string& path) const {
    // The link is resolved first, so the folder created is the one that holds the real file.
    const std::string target = platform::WriteTarget(path);
    if (!platform::CreateFolders(platform::ParentFolder(target))) return false;
    return platform::WriteFileAtomically(target, Text());
}

std::string MimeAppsList::Text() const {
    std::string text;
    // The last line gets a '\n' too, even when the file was read without one.
    for (const std::string& line : lines_) text.append(line).push_back('\n');
    return text;
}

std::optional<std::string> MimeAppsList::DefaultFor(std::string_view mimeType) const {
    std::optional<std::string> found;
    ForEachDefault(lines_, [&](std::size_t, const Entry& entry) {
        // Later matches overwrite earlier ones, so the last entry wins. An entry with nothing
        // after '=' gives an empty string, while no entry at all gives nullopt.
        if (platform::EqualsIgnoringAsciiCase(entry.key, mimeType)) found = std::string(entry.value);
    });
    return found;
}

void MimeAppsList::SetDefault(std::string_view mimeType, std::string_view value) {
    std::string line = std::string(mimeType) + "=" + std::string(value);
    std::optional<std::size_t> last;
    ForEachDefault(lines_, [&](std::size_t i, const Entry& entry) {
        if (platform::EqualsIgnoringAsciiCase(entry.key, mimeType)) last = i;
    });
    // The last match is the one replaced because DefaultFor answers from it; changing an earlier
    // duplicate would have no effect on lookups.
    if (last) {
        lines_[*last] = std::move(line);
        return;
    }
    if (std::optional<std::size_t> point = InsertionPoint(lines_)) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*point), std::move(line));
        return;
    }
    // No group exists yet: a blank line sets the new one apart, unless the text is empty or
    // already ends in a blank line.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.emplace_back("[" + std::string(kDefaultGroup) + "]");
    lines_.push_back(std::move(line));
}

void MimeAppsList::RemoveDefault(std::string_view mimeType) {
    std::vector<std::size_t> doomed;
    ForEachDefault(lines_, [&](std::size_t i, const Entry& entry) {
        if (platform::EqualsIgnoringAsciiCase(entry.key, mimeType)) doomed.push_back(i);
    });
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*it));
}

std::vector<std::string> SplitDesktopIds(std::string_view value) {
    std::vector<std::string> ids;
    while (!value.empty()) {
        const std::size_t end = value.find(';');
        // "a.desktop; ;b.desktop" gives two ids: the blank item is dropped, and the last id needs
        // no closing ';'.
        std::string_view id = Trim(value.substr(0, end));
        if (!id.empty()) ids.emplace_back(id);
        if (end == std::string_view::npos) break;
        value.remove_prefix(end + 1);
    }
    return ids;
}

std::string JoinDesktopIds(const std::vector<std::string>& ids) {
    std::string value;
    // The last id gets its ';' as well; an empty list gives an empty value.
    for (const std::string& id : ids) value.append(id).push_back(';');
    return value;
}

}  // namespace settings
